// When the rating request is due, and what its two buttons do.
#include "game/screens/popups/PopupRate.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Wait.h"
#include "engine/platform/Preferences.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/popups/PopupFeedback.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"

namespace game {

// Decides when to ask for a rating and carries out the answer. CheckToShow tests the conditions,
// stores the next threshold and starts ShowLater, which calls Show after half a second. Show keeps
// one action for each button; Submit and Close log the choice and pass the matching action to
// HideThen. The rated flag and the threshold are kept in the preferences, while IsShowed blocks
// CheckToShow after one showing until ResetProcessState.
void PopupRate::Awake() { instance = this; }

void PopupRate::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PopupRate::ResetProcessState() {
    instance = nullptr;
    IsShowed = false;
}

void PopupRate::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(submitButton);
    map.Remap(closeButton);
}

void PopupRate::Start() {
    if (submitButton) submitButton->onClick().AddListener(this, [this] { Submit(); });
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Close(); });
}

bool PopupRate::IsRated() { return engine::Preferences::GetInt(kIsRatedKey, 0) == 1; }

void PopupRate::SetIsRated(bool rated) {
    engine::Preferences::SetInt(kIsRatedKey, rated ? 1 : 0);
    engine::Preferences::Save();
}

// With nothing stored yet, the first offer is due at 2 wins.
int PopupRate::WinToShow() { return engine::Preferences::GetInt(kWinToShowKey, 2); }

void PopupRate::SetWinToShow(int wins) {
    engine::Preferences::SetInt(kWinToShowKey, wins);
    engine::Preferences::Save();
}

PopupRate::Action PopupRate::OnRated() {
    return [] {
        UIToast::ShowNotice(std::string(kThanks));
        // A negative threshold makes CheckToShow return early, so it offers nothing more.
        SetWinToShow(-1);
    };
}

PopupRate::Action PopupRate::OnClosed() {
    return [] { PopupFeedback::ShowFeedback(0); };
}

void PopupRate::CheckToShow() {
    if (GameStateManager::LastState() != GameState::Complete || IsRated() || IsShowed || WinToShow() < 0) return;
    const game::UserData* user = DataManager::UserData();
    if (!user || !instance) return;
    const int due = WinToShow();
    // Either count is enough: with due at 2, the offer comes at 2 wins or at a total play time of
    // 200.
    if (user->TotalWin() < due && user->TotalTimePlay() < static_cast<std::int64_t>(due) * 100) return;
    const int next = due + 2;
    // Stored before the popup appears, so the step counts even if it is never shown. From 2 the
    // next threshold is 4; from 4 it would be 6, which is above 5 and becomes -1.
    SetWinToShow(next > 5 ? -1 : next);
    // Put up for the wait in ShowLater; the callback that Show gives to the animation hides it.
    UIToast::ShowLoading("", 3.0f);
    instance->offer_ = instance->StartCoroutine(instance->ShowLater());
}

engine::Routine PopupRate::ShowLater() {
    co_await engine::Wait::RealSeconds(0.5);
    Show(OnRated(), OnClosed());
}

void PopupRate::ForceShowToTest() { Show(OnRated(), OnClosed()); }

void PopupRate::Show(Action onRate, Action onHide) {
    IsShowed = true;
    actionOnRate = std::move(onRate);
    actionOnClose = std::move(onHide);
    if (anim) anim->Show(nullptr, [] { UIToast::Hide(); }, true);
}

void PopupRate::LogChoice(const std::string& eventName) const {
    const auto scene = DataManager::CurrentScene();
    const game::UserData* user = DataManager::UserData();
    const std::string gameId = scene ? scene->id.value_or("") : std::string();
    const long long totalPlay = user ? user->TotalPlay() : 0;
    FirebaseManager::LogEvent(eventName, std::vector<AnalyticsParameter>{{"game_id", AnalyticsValue(gameId)},
                                                                         {"total_play", AnalyticsValue(totalPlay)}});
}

void PopupRate::Submit() {
    const std::string host = UIManager::instance ? UIManager::instance->androidStoreHost : "https://play.google.com";
    if (UIManager::instance)
        UIManager::instance->OpenUrl(host + "/store/apps/details" + "?id=" + androidAppId);
    LogChoice("rate_submit");
    // The tap itself counts as rated, and CheckToShow stops at this flag from now on.
    SetIsRated(true);
    HideThen(actionOnRate);
}

void PopupRate::Close() {
    LogChoice("rate_close");
    HideThen(actionOnClose);
}

// Goes through Close, so leaving this way is logged and followed by the close action, just like
// the button.
void PopupRate::Hide() {
    if (anim && anim->Status() == UIAnimStatus::IsShow) Close();
}

// The action is handed to the animation's Hide as its callback; without an animation it runs at
// once. An empty action is skipped in both cases.
void PopupRate::HideThen(Action action) {
    if (!anim) {
        if (action) action();
        return;
    }
    anim->Hide([action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace game
