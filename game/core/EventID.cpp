// Names of the event identifiers: advert items and logs name events by them.
#include "game/core/EventID.h"

namespace game {

// 108 and 400 carry two names each; the first declared one stands for both.
std::string ToString(EventID id) {
    // There is no default label: a value without a case leaves the switch and reaches the number
    // at the end, and a compiler that warns about unhandled enumerators can point out a new one
    // left without a text. Each text repeats its enumerator letter for letter, so renaming an
    // enumerator also means changing the text here and any data that still holds the old name.
    switch (id) {
        // Zero has a text of its own, and the fallback gives digits, so the result is never empty
        // and cannot be tested for emptiness to detect a missing event.
        case EventID::None: return "None";
        case EventID::OnFSMStateEnter: return "OnFSMStateEnter";
        case EventID::OnFSMStateUpdate: return "OnFSMStateUpdate";
        case EventID::OnFSMStateExit: return "OnFSMStateExit";
        case EventID::OnAnimatorTrigger: return "OnAnimatorTrigger";
        case EventID::OnAttack: return "OnAttack";
        case EventID::OnDeath: return "OnDeath";
        case EventID::OnInit: return "OnInit";
        case EventID::OnFire: return "OnFire";
        case EventID::OnJump: return "OnJump";
        case EventID::OnJumpDone: return "OnJumpDone";
        case EventID::OnDeadZoneEnter: return "OnDeadZoneEnter";
        case EventID::OnDeadZone: return "OnDeadZone";
        case EventID::OnSafeZoneEnter: return "OnSafeZoneEnter";
        case EventID::OnTimeout: return "OnTimeout";
        case EventID::OnTimeUpdate: return "OnTimeUpdate";
        case EventID::OnReborn: return "OnReborn";
        case EventID::OnTurnStart: return "OnTurnStart";
        case EventID::OnTurnEnd: return "OnTurnEnd";
        case EventID::OnTurnProcess: return "OnTurnProcess";
        case EventID::OnTurnFinish: return "OnTurnFinish";
        case EventID::OnPowerSilderResult: return "OnPowerSilderResult";
        case EventID::OnPowerSilderActive: return "OnPowerSilderActive";
        case EventID::OnFall: return "OnFall";
        case EventID::OnAttackInRange: return "OnAttackInRange";
        case EventID::OnAttackOutRange: return "OnAttackOutRange";
        case EventID::OnFleeIn: return "OnFleeIn";
        case EventID::OnFleeOut: return "OnFleeOut";
        case EventID::OnGoLeft: return "OnGoLeft";
        case EventID::OnGoRight: return "OnGoRight";
        case EventID::OnStop: return "OnStop";
        case EventID::OnBulletRecycle: return "OnBulletRecycle";
        case EventID::OnTugPull: return "OnTugPull";
        case EventID::OnBuffActive: return "OnBuffActive";
        case EventID::OnBuffUpdate: return "OnBuffUpdate";
        case EventID::OnBuffDeActive: return "OnBuffDeActive";
        case EventID::OnUISpeedBuff: return "OnUISpeedBuff";
        case EventID::OnUIInviBuff: return "OnUIInviBuff";
        case EventID::OnUIShieldBuff: return "OnUIShieldBuff";
        case EventID::OnUITimeBuff: return "OnUITimeBuff";
        case EventID::OnUIHelpBuff: return "OnUIHelpBuff";
        // OnUIGuileBuff is 108 too, so it prints as "OnUIChangeBuff". A case of its own would not
        // compile, since two labels of one switch may not share a value.
        case EventID::OnUIChangeBuff: return "OnUIChangeBuff";
        case EventID::OnUITugReduceBuff: return "OnUITugReduceBuff";
        case EventID::OnUITugIncreaseBuff: return "OnUITugIncreaseBuff";
        case EventID::OnUITugX2ForceBuff: return "OnUITugX2ForceBuff";
        case EventID::OnUIKillGunBuff: return "OnUIKillGunBuff";
        case EventID::OnUIKillThrowBuff: return "OnUIKillThrowBuff";
        case EventID::OnItemPickUp: return "OnItemPickUp";
        case EventID::OnChoiceResult: return "OnChoiceResult";
        // OnSpamMoney is 400 as well and comes out as "OnSniperTarget", so a log line with this
        // name may stem from a post under either one.
        case EventID::OnSniperTarget: return "OnSniperTarget";
        case EventID::OnKillTimeActive: return "OnKillTimeActive";
        case EventID::OnKillTimeDeActive: return "OnKillTimeDeActive";
        case EventID::OnKillTimeUpdate: return "OnKillTimeUpdate";
        case EventID::OnPlaySongDemo: return "OnPlaySongDemo";
        // This name lacks the "On" its neighbours start with, so code handling the names cannot
        // count on that prefix.
        case EventID::StopPlaySongDemo: return "StopPlaySongDemo";
        case EventID::OnPlayMusicGameIdle: return "OnPlayMusicGameIdle";
        case EventID::OnNewSongUnlocked: return "OnNewSongUnlocked";
        case EventID::OnSwitchCharacterInShop: return "OnSwitchCharacterInShop";
        case EventID::OnNewCharacterUnlocked: return "OnNewCharacterUnlocked";
        case EventID::OnShowTextTutorial: return "OnShowTextTutorial";
        case EventID::OnGameReady: return "OnGameReady";
        case EventID::OnGameForceOver: return "OnGameForceOver";
        case EventID::OnNoteHited: return "OnNoteHited";
        case EventID::OnPlayerNoteNoticeEarly: return "OnPlayerNoteNoticeEarly";
        case EventID::OnEnemyNoteNoticeEarly: return "OnEnemyNoteNoticeEarly";
        case EventID::OnSongPlayEndingNotice: return "OnSongPlayEndingNotice";
    }
    // The cast is needed because a scoped enum does not convert to an integer by itself. The
    // numbering has gaps, for instance between 31 and 50, so EventID(32) gives "32" and
    // EventID(-1) gives "-1".
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace game
