// The in-game screen: health bar with the singers' icons, score, time left, tap-to-play, count-down and tutorial texts.
#pragma once

// Scene wiring (all optional, null-safe):
// - _bfHealthFill, _enemyHealthFill: the player's and the opponent's fill images of the bar
//   (Filled, horizontal; the player's rectangle width is the bar's length);
// - _point: the score text; _timeLeftText: the time-left text; txt_Tutorial: the tutorial text;
// - _player2Icon: the opponent's icon image; _iconsContainer: the rectangle carrying both icons;
// - iconSprites: the opponent icons by the resource names songs give;
// - uiAnimTapToPlay: the tap-to-play panel's show/hide animation; its button calls OnTapToPlay;
// - playSound: the sound-effect player for the count-down ("intro3" ... "introGo");
// - Init must run before the first score update of a song (bind it where the song is set up).
// The conductor's _uiIngame points here; the count-down text goes through UIPerfectToast.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameState.h"
#include "game/gameplay/IIngameStats.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIBaseScreen.h"

namespace game {

struct tutMessage;

class UI_Ingame : public UIBaseScreen, public IIngameStats {
public:
    static inline UI_Ingame* instance = nullptr;

    engine::ObjectRef<engine::Image> _bfHealthFill;        // scene
    engine::ObjectRef<engine::Image> _enemyHealthFill;     // scene
    engine::ObjectRef<engine::Text> _point;                // scene
    std::int32_t _currentScore = 0;
    engine::ObjectRef<engine::Image> _player2Icon;         // scene
    float _iconWidth = 50.0f;
    engine::ObjectRef<engine::RectTransform> _iconsContainer;  // scene
    engine::ObjectRef<engine::Text> _timeLeftText;         // scene
    // Whole seconds of song clock counted so far.
    float _timePlayed = 0.0f;
    engine::ObjectRef<UIAnimation> uiAnimTapToPlay;        // scene
    engine::ObjectRef<engine::Text> txt_Tutorial;          // scene
    float _healthWidth = 0.0f;
    std::map<std::string, engine::Sprite, std::less<>> iconSprites;  // scene
    std::function<void(std::string_view)> playSound;       // scene
    engine::Coroutine _scoreRoutine;
    engine::Coroutine _iconShakeRoutine;
    engine::Coroutine _tutorialRoutine;

    // The content loader's call once the song is ready.
    static void ShowPanelTapToPlay();
    // The tap-to-play panel's button; acts only in the state Init.
    void OnTapToPlay();
    // Prepares the bar and the opponent's icon for the current song.
    void Init();
    // healthFill = health / 200.
    void UpDateStats(float healthFill, std::int32_t score) override;

    // "mm:ss" of whole seconds.
    static std::string FormatTime(std::int64_t seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnGameReady(const std::any& data);
    void OnShowTextTutorial(const std::any& data);
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    void StopTutorialText();
    void ShowCountDown(const char* text);
    void PlaySound(std::string_view name) const;
    void UpdateTimeLeft();
    engine::Routine DoScore(std::int32_t newScore);
    engine::Routine DoIconShake();
    engine::Routine DoTutorialText(float showTime);
};

}  // namespace game
