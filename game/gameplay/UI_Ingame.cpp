// The in-game screen's bar, score, clock, count-down and tutorial texts.
#include "game/gameplay/UI_Ingame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <string_view>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UIPerfectToast.h"
#include "game/gameplay/tutMessage.h"
#include "game/localization/LocalizedManager.h"
#include "game/ui/Tweens.h"

namespace game {

namespace {

constexpr const char* kTutorialTweenId = "tutTextScale";

// Registering and removing each build their own callback, so removal depends on the same screen
// and handler comparing equal.
EventCallback Listener(UI_Ingame* screen, void (UI_Ingame::*handler)(const std::any&)) {
    return EventCallback::Bind(screen, handler);
}

// The tutorial's messages come in English; each is shown in the player's language.
std::string Translated(const std::string& message) {
    static const std::array<std::pair<std::string_view, const char*>, 3> kKeys{{
        {"Get ready for the colorful notes", "tutorial_get_ready"},
        {"Not these", "tutorial_not_these"},
        {"Now", "tutorial_now"},
    }};
    // The whole message must match: "Now" is translated, while "Now!" falls through and is shown
    // as it came.
    for (const auto& [english, key] : kKeys)
        if (message == english) return LocalizedManager::Text(key, english);
    return message;
}

}  // namespace

void UI_Ingame::Awake() { instance = this; }

void UI_Ingame::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UI_Ingame::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_bfHealthFill);
    map.Remap(_enemyHealthFill);
    map.Remap(_point);
    map.Remap(_player2Icon);
    map.Remap(_iconsContainer);
    map.Remap(_timeLeftText);
    map.Remap(uiAnimTapToPlay);
    map.Remap(txt_Tutorial);
}

void UI_Ingame::OnEnable() {
    RegisterListener(*this, EventID::OnGameReady, Listener(this, &UI_Ingame::OnGameReady), DispatcherType::Normal);
    RegisterListener(*this, EventID::OnShowTextTutorial, Listener(this, &UI_Ingame::OnShowTextTutorial),
                     DispatcherType::Normal);
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &UI_Ingame::OnStateChanged));
}

void UI_Ingame::OnDisable() {
    // With no dispatcher left there is nothing to unregister from.
    if (EventDispatcher* bus = EventDispatcher::Existing()) {
        bus->RemoveListener(EventID::OnGameReady, Listener(this, &UI_Ingame::OnGameReady));
        bus->RemoveListener(EventID::OnShowTextTutorial, Listener(this, &UI_Ingame::OnShowTextTutorial));
    }
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &UI_Ingame::OnStateChanged));
    // The tutorial tween loops forever, so it has to be stopped explicitly when the screen goes
    // away.
    StopTutorialText();
}

// The screen listens to state changes as its base does, with nothing to do on them.
void UI_Ingame::OnStateChanged(GameState, GameState, const std::any&) {}

void UI_Ingame::ShowPanelTapToPlay() {
    if (instance && instance->uiAnimTapToPlay) instance->uiAnimTapToPlay->Show();
}

void UI_Ingame::OnTapToPlay() {
    if (GameStateManager::CurrentState() != GameState::Init) return;
    // Comes before the panel check, so a screen without the panel still moves on from Init. The
    // input keys, however, are shown only from the Hide callback.
    GameStateManager::Ready(false);
    if (!uiAnimTapToPlay) return;
    // Captures nothing and looks up Song::instance only when it runs, since the song may be gone
    // by the time the panel has hidden.
    uiAnimTapToPlay->Hide([] {
        if (Song::instance) Song::instance->ShowInputKeys();
    });
}

void UI_Ingame::OnGameReady(const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const int* count = std::any_cast<int>(&data);
    if (!count) return;
    switch (*count) {
        case 3:
            PlaySound("intro3");
            ShowCountDown("3");
            break;
        case 2:
            PlaySound("intro2");
            ShowCountDown("2");
            break;
        case 1:
            PlaySound("intro1");
            ShowCountDown("1");
            break;
        case 0:
            ShowCountDown("GO");
            PlaySound("introGo");
            break;
        default:
            break;
    }
}

void UI_Ingame::ShowCountDown(const char* text) {
    // Not waited for, so each number cuts short the one before. At 1.0 the text needs 0.25 + 0.75
    // + 0.25 = 1.25 s, so a number arriving a second later interrupts the fade-out.
    if (UIPerfectToast::instance) UIPerfectToast::instance->Show(text, 1.0f, false, engine::Color::clear());
}

void UI_Ingame::PlaySound(std::string_view name) const {
    if (playSound) playSound(name);
}

void UI_Ingame::Init() {
    // Read before the UpDateStats call below, which places the icons by this width.
    if (_bfHealthFill) _healthWidth = _bfHealthFill->rectTransform().rect().width;
    if (_player2Icon) {
        const DataManager::SceneEntry song = DataManager::CurrentScene();
        const float offsetX = song ? song->iconOffsetX : 0.0f;
        if (song) {
            if (const auto sprite = iconSprites.find(song->icon); sprite != iconSprites.end())
                _player2Icon->SetSprite(sprite->second);
        }
        // With the default width of 50, an offset of 0 gives x = -25, an offset of 1 gives 0 and
        // an offset of -1 gives -50. Without a song the offset counts as 0.
        _player2Icon->rectTransform().SetAnchoredPosition(
            {_iconWidth * 0.5f * offsetX - _iconWidth * 0.5f, 0.0f});
    }
    _timePlayed = 0.0f;
    // An even bar and a score of zero; the text counts from the previous score to 0 if the screen
    // is active.
    UpDateStats(0.5f, 0);
}

void UI_Ingame::UpDateStats(float healthFill, std::int32_t score) {
    const float playerFill = std::clamp(healthFill, 0.0f, 1.0f);
    if (_bfHealthFill) _bfHealthFill->SetFillAmount(playerFill);
    if (_enemyHealthFill) _enemyHealthFill->SetFillAmount(std::clamp(1.0f - healthFill, 0.0f, 1.0f));
    // DoScore stores its target in _currentScore before its first wait. Stopping it halfway
    // therefore moves the text straight to that target, and the next count starts from there.
    if (_scoreRoutine.IsRunning()) {
        StopCoroutine(_scoreRoutine);
        if (_point) _point->SetText(std::to_string(_currentScore));
    }
    // Routines are started only on an active object; the fills and the icons' position are updated
    // either way.
    const bool active = gameObject().activeInHierarchy();
    if (active) _scoreRoutine = StartCoroutine(DoScore(score));
    if (_iconsContainer) {
        // The icons follow the edge between the two fills but stay 25 units clear of both ends.
        // For a width of 400, fill 0.5 gives x = -200, fill 1 gives -375 and fill 0 gives -25.
        const float x = std::clamp(-_healthWidth * playerFill, 25.0f - _healthWidth, -25.0f);
        _iconsContainer->SetAnchoredPosition({x, 0.0f});
    }
    if (active) {
        if (_iconShakeRoutine.IsRunning()) StopCoroutine(_iconShakeRoutine);
        _iconShakeRoutine = StartCoroutine(DoIconShake());
    }
}

engine::Routine UI_Ingame::DoScore(std::int32_t newScore) {
    engine::Log::Info("New Score: " + std::to_string(newScore));
    const std::int32_t last = _currentScore;
    _currentScore = newScore;
    float t = 0.0f;
    for (;;) {
        co_await engine::Wait::EndOfFrame();
        if (t >= 1.0f) break;
        // Counts for about one second. From 100 to 350, t = 0.5 shows 100 + 125 = 225.
        const auto shown = last + static_cast<std::int32_t>(std::floor(t * static_cast<float>(newScore - last)));
        if (_point) _point->SetText(std::to_string(shown));
        t += engine::Time::deltaTime();
    }
    // The loop ends without showing t = 1, so the exact target is written here.
    if (_point) _point->SetText(std::to_string(newScore));
}

engine::Routine UI_Ingame::DoIconShake() {
    if (!_iconsContainer) co_return;
    engine::Transform& icons = _iconsContainer->transform();
    float t = 0.0f;
    // A shake that was stopped midway leaves its scale behind; starting from one keeps repeated
    // updates from adding up.
    icons.SetLocalScale(engine::Vector3::one());
    for (;;) {
        co_await engine::Wait::EndOfFrame();
        // The container may be destroyed during the wait, which would leave `icons` dangling, so
        // it is tested before each use.
        if (t >= 0.2f || !_iconsContainer) break;
        // Grows from 1 towards 1.1 (1 + 0.5 * 0.2) over 0.2 s, then snaps back to 1 after the
        // loop.
        const float scale = 1.0f + 0.5f * t;
        icons.SetLocalScale({scale, scale, scale});
        t += engine::Time::deltaTime();
    }
    if (_iconsContainer) icons.SetLocalScale(engine::Vector3::one());
}

void UI_Ingame::LateUpdate() { UpdateTimeLeft(); }

// Minutes are not split into hours: 3725 seconds give "62:05".
std::string UI_Ingame::FormatTime(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

void UI_Ingame::UpdateTimeLeft() {
    const Song* song = Song::instance;
    if (!song || !_timeLeftText) return;
    const double length = song->musicClip ? song->musicClip->length() : 0.0;
    // Until the song starts, the full length is shown. While neither flag is set, the text keeps
    // what it had.
    if (song->songSetupDone && !song->songStarted) {
        _timeLeftText->SetText(FormatTime(static_cast<std::int64_t>(std::floor(length))));
    } else if (song->songStarted) {
        const double clock = static_cast<double>(song->SongClockMs()) / 1000.0;
        // Moves on only when the clock has reached a further whole second, and never backwards
        // here: with 11 counted, a clock of 11.9 changes nothing and 12.4 makes it 12.
        if (clock >= static_cast<double>(_timePlayed) + 1.0) _timePlayed = static_cast<float>(std::floor(clock));
        // A length of 95.6 with 12 seconds played leaves 83.6, shown as "01:23". The lower bound
        // holds the text at "00:00" once the clock passes the end, or when there is no clip.
        const double left = std::max(length - static_cast<double>(_timePlayed), 0.0);
        _timeLeftText->SetText(FormatTime(static_cast<std::int64_t>(std::floor(left))));
    }
}

void UI_Ingame::OnShowTextTutorial(const std::any& data) {
    const tutMessage* message = std::any_cast<tutMessage>(&data);
    if (!message || !txt_Tutorial) return;
    // The previous message's timer would otherwise hide this one too early. The call also
    // deactivates the text, so it must come before SetActive(true).
    StopTutorialText();
    txt_Tutorial->SetText(Translated(message->content));
    txt_Tutorial->gameObject().SetActive(true);
    // A shake of strength 0.1 with one vibration and no randomness: out to +0.1 and back in a
    // second, played back and forth forever.
    const engine::ObjectRef<engine::Transform> text(txt_Tutorial->transform());
    // The ease is linear because the sine already shapes the motion. The ObjectRef makes a step
    // after the text's destruction do nothing.
    Tweens::Manager()
        .FromTo(
            [text](float phase) {
                if (!text) return;
                const float scale = 1.0f + 0.1f * std::sin(phase * 3.14159265f);
                text->SetLocalScale({scale, scale, scale});
            },
            0.0f, 1.0f, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(kTutorialTweenId)
        .SetTarget(&txt_Tutorial->transform());
    _tutorialRoutine = StartCoroutine(DoTutorialText(message->showTime));
}

engine::Routine UI_Ingame::DoTutorialText(float showTime) {
    co_await engine::Wait::Seconds(showTime);
    // The pulse has no end of its own; the id finds it without a stored tween.
    Tweens::Manager().Kill(kTutorialTweenId);
    if (txt_Tutorial) txt_Tutorial->gameObject().SetActive(false);
}

void UI_Ingame::StopTutorialText() {
    if (_tutorialRoutine.IsRunning()) StopCoroutine(_tutorialRoutine);
    // Also reached from OnDisable, when there may be no tween manager any more, hence the null
    // check.
    if (engine::TweenManager* tweens = engine::TweenManager::current()) tweens->Kill(kTutorialTweenId);
    if (txt_Tutorial) txt_Tutorial->gameObject().SetActive(false);
}

}  // namespace game
