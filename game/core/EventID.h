// The identifiers of the event bus; posters and listeners agree on the payloads.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Two pairs share a value (108, 400): the bus keys on the integer, so a post under
// either name reaches the listeners of both.
enum class EventID : std::int32_t {
    None = 0,
    OnFSMStateEnter = 1,
    OnFSMStateUpdate = 2,
    OnFSMStateExit = 3,
    OnAnimatorTrigger = 4,
    OnAttack = 5,
    OnDeath = 6,
    OnInit = 7,
    OnFire = 8,
    OnJump = 9,
    OnJumpDone = 10,
    OnDeadZoneEnter = 11,
    OnDeadZone = 12,
    OnSafeZoneEnter = 13,
    OnTimeout = 14,
    OnTimeUpdate = 15,
    OnReborn = 16,
    OnTurnStart = 17,
    OnTurnEnd = 18,
    OnTurnProcess = 19,
    OnTurnFinish = 20,
    OnPowerSilderResult = 21,
    OnPowerSilderActive = 22,
    OnFall = 23,
    OnAttackInRange = 24,
    OnAttackOutRange = 25,
    OnFleeIn = 26,
    OnFleeOut = 27,
    OnGoLeft = 28,
    OnGoRight = 29,
    OnStop = 30,
    OnBulletRecycle = 31,
    OnTugPull = 50,
    OnBuffActive = 100,
    OnBuffUpdate = 101,
    OnBuffDeActive = 102,
    OnUISpeedBuff = 103,
    OnUIInviBuff = 104,
    OnUIShieldBuff = 105,
    OnUITimeBuff = 106,
    OnUIHelpBuff = 107,
    OnUIChangeBuff = 108,
    OnUIGuileBuff = 108,
    OnUITugReduceBuff = 109,
    OnUITugIncreaseBuff = 110,
    OnUITugX2ForceBuff = 111,
    OnUIKillGunBuff = 112,
    OnUIKillThrowBuff = 113,
    OnItemPickUp = 200,
    OnChoiceResult = 300,
    OnSniperTarget = 400,
    OnKillTimeActive = 401,
    OnKillTimeDeActive = 402,
    OnKillTimeUpdate = 403,
    OnSpamMoney = 400,
    OnPlaySongDemo = 500,
    StopPlaySongDemo = 501,
    OnPlayMusicGameIdle = 502,
    OnNewSongUnlocked = 503,
    OnSwitchCharacterInShop = 510,
    OnNewCharacterUnlocked = 511,
    OnShowTextTutorial = 600,
    OnGameReady = 900,
    OnGameForceOver = 905,
    OnNoteHited = 910,
    OnPlayerNoteNoticeEarly = 911,
    OnEnemyNoteNoticeEarly = 912,
    OnSongPlayEndingNotice = 913,
};

// The member's name, as advert items carry it ("OnUISpeedBuff"); a value outside the table as its number.
std::string ToString(EventID id);

}  // namespace game
