// The daily calendar's redraw, offer, claims and their completion.
#include "game/screens/daily/PopupDailyLogin.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/platform/Preferences.h"
#include "game/core/DateTimeConverter.h"
#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/flow/GameStateManager.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Runs the calendar from the stored day statuses, the stored last claim time and a replaceable
// clock. Opening the popup, coin changes, claim attempts and the once-a-second watcher all lead to
// FillData, which picks the current day and ends in UIOnSelected, where the buttons are set. A
// claim goes from Claim or ClaimXValue through the card's answer and a check of the clock to
// Complete, which stores it, pays, saves, hides the popup and redraws. A card's redraw drops its
// subscribers, so each one here is followed by a new subscription.
constexpr const char* kDailyMessage = "Comeback daily to get your reward!";
constexpr const char* kClaimMessage = "Get your reward!";

}  // namespace

void PopupDailyLogin::Awake() { instance = this; }

void PopupDailyLogin::OnDestroy() {
    // A newer popup may have taken the pointer over; its entry must survive the end of an older
    // one.
    if (instance == this) instance = nullptr;
}

void PopupDailyLogin::Start() {
    // The button pays what it shows.
    if (claimX2Button) claimX2Button->onClick().AddListener(this, [this] { ClaimXValue(claimScale); });
    if (claimButton) claimButton->onClick().AddListener(this, [this] { Claim(); });
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Hide(); });
    FillData();
}

void PopupDailyLogin::OnEnable() {
    // OnDisable removes the same binding and stops the watcher; the two methods have to stay a
    // pair, or a popup enabled again would redraw twice for each coin change.
    UserData::OnCoinChanged.Add(engine::Delegate<void(int, int)>::Bind(this, &PopupDailyLogin::OnCoinChanged));
    watch_ = StartCoroutine(WatchClaimTime());
}

void PopupDailyLogin::OnDisable() {
    UserData::OnCoinChanged.Remove(engine::Delegate<void(int, int)>::Bind(this, &PopupDailyLogin::OnCoinChanged));
    StopCoroutine(watch_);
}

// A copied popup has to drive its own cards and buttons, so a new reference field to one of its
// objects needs a line here too.
void PopupDailyLogin::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    for (auto& day : list) map.Remap(day);
    map.Remap(current);
    map.Remap(status);
    for (auto& notice : notices) map.Remap(notice);
    map.Remap(claimButton);
    map.Remap(claimX2Button);
    map.Remap(claimX2ButtonTitle);
    map.Remap(claimX2ButtonSub);
    map.Remap(claimX2ButtonIcon);
    map.Remap(closeButton);
    map.Remap(nextClaim);
    map.Remap(nextClaimCountDown);
}

void PopupDailyLogin::OnCoinChanged(int, int) { FillData(); }

// With nothing stored yet the default's text is read instead, which puts the next claim in 1999
// and so opens the first one.
engine::DateTime PopupDailyLogin::lastClaimTime() const {
    const std::string text = engine::Preferences::GetString(kLastClaimTimeKey, DefaultClaimTime().ToString());
    if (!engine::DateTime::Parse(text))
        engine::Log::Warning("[PopupDailyLogin] unreadable lastClaimTime \"" + text + "\": the first claim is open");
    return DateTimeConverter::ToDateTime(text);
}

void PopupDailyLogin::set_lastClaimTime(engine::DateTime value) {
    const std::string text = value.ToString();
    if (engine::Preferences::GetString(kLastClaimTimeKey) == text) return;
    engine::Preferences::SetString(kLastClaimTimeKey, text);
    engine::Preferences::Save();
}

// -1 stands for no claim in this round; claimed days count from 1.
std::int32_t PopupDailyLogin::lastClaimIndex() const { return engine::Preferences::GetInt(kLastClaimIndexKey, -1); }

void PopupDailyLogin::set_lastClaimIndex(std::int32_t value) {
    if (lastClaimIndex() == value) return;
    engine::Preferences::SetInt(kLastClaimIndexKey, value);
    engine::Preferences::Save();
}

engine::DateTime PopupDailyLogin::NextClaimTime() const { return lastClaimTime().AddDays(1); }

// Strictly less: at exactly the stored time plus one day the claim is still closed.
bool PopupDailyLogin::IsCanClaim() const { return NextClaimTime() < now(); }

bool PopupDailyLogin::isVIP() const {
    const UserData* user = DataManager::UserData();
    return user && user->isVIP();
}

void PopupDailyLogin::Show() {
    UIAnimation* popup = anim.get();
    if (!popup) return;
    // The back action may outlive the popup, so it keeps a reference that it tests, not a bare
    // pointer.
    const engine::ObjectRef<PopupDailyLogin> self(this);
    UIManager::SetBackAction(*popup, [self] {
        if (self) self->Hide();
    });
    popup->Show([] { GameStateManager::None(); }, nullptr, false);
    // The clock or the statuses may have changed since the last redraw.
    FillData();
}

// In a HyperCasual game the popup came before a battle and led to Ready; here it opens from
// the menu, and Ready would hide the menu with no song to play.
void PopupDailyLogin::Hide() {
    if (UIAnimation* popup = anim.get()) popup->Hide([] { GameStateManager::Idle(); });
}

void PopupDailyLogin::SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void PopupDailyLogin::SetClaimX2Texts() {
    const bool vip = isVIP();
    // With a claimScale of 2 the template reads "X2 VALUE", the same number that the button's
    // listener pays.
    if (claimX2ButtonTitle)
        UILocalizedText::Show(*claimX2ButtonTitle, "daily_scaled_value", "X{0} VALUE", {std::to_string(claimScale)});
    if (claimX2ButtonIcon) claimX2ButtonIcon->SetActive(!vip);
    if (claimX2ButtonSub) {
        if (vip)
            UILocalizedText::Show(*claimX2ButtonSub, "vip_access", "VIP ACCESS");
        else
            UILocalizedText::Show(*claimX2ButtonSub, "watch_a_video", "WATCH A VIDEO");
    }
}

void PopupDailyLogin::SetStatus(const char* key, const char* english) {
    if (status) UILocalizedText::Show(*status, key, english);
}

void PopupDailyLogin::ShowNotices(bool shown) {
    for (const auto& notice : notices)
        if (notice) notice->SetActive(shown);
}

void PopupDailyLogin::ShowNextClaim(bool shown) {
    if (nextClaim) nextClaim->SetActive(shown);
    UITimeCountDown* countDown = nextClaimCountDown.get();
    if (!countDown) return;
    // Handed over before the target time is set, so that the count and IsCanClaim go by one clock.
    countDown->now = now;
    countDown->ResetTime();
    // While a claim is open the count stays reset and gets no target.
    if (!shown) return;
    countDown->SetPointTime(NextClaimTime());
    // Drawn now, also while the popup is hidden and the count does not run.
    countDown->UpdateStatus();
}

void PopupDailyLogin::OnDaySelected(DailyLoginUI& day) { UIOnSelected(&day, true); }

// Touches the statuses alone. The last claim time stays, so a reset does not open a claim by
// itself.
void PopupDailyLogin::ResetData() {
    for (const auto& day : list)
        if (day) day->data.set_status(RewardStatus::NotTime);
}

// Redraws everything from the stored state, and the order matters: the cards are drawn and
// subscribed first, then at most one day becomes current, and last the buttons are set for it.
void PopupDailyLogin::FillData() {
    SetClaimX2Texts();
    SetShown(claimButton.get(), false);
    current.Reset();

    const auto has = [this](RewardStatus wanted) {
        return std::any_of(list.begin(), list.end(), [wanted](const auto& day) { return day && day->data.status() == wanted; });
    };
    if (!has(RewardStatus::NotTime)) {
        ResetData();
        set_lastClaimIndex(-1);
    }
    const auto subscribe = [this](DailyLoginUI& day) {
        day.OnSelected.Add(engine::Delegate<void(DailyLoginUI&)>::Bind(this, &PopupDailyLogin::OnDaySelected));
    };
    for (const auto& day : list) {
        if (!day) continue;
        // Clears the card's subscribers, so the subscription after it leaves one and not one more
        // with each redraw.
        day->FillData();
        subscribe(*day);
    }
    const auto first = [this](RewardStatus wanted) -> DailyLoginUI* {
        for (const auto& day : list)
            if (day && day->data.status() == wanted) return day.get();
        return nullptr;
    };

    // Remembered for WatchClaimTime, which redraws when the clock's answer differs from this one.
    drawnCanClaim_ = IsCanClaim();
    if (drawnCanClaim_) {
        // A day that is already open is taken again before a new one is opened; otherwise each
        // redraw on the same morning would open one more day.
        DailyLoginUI* day = first(RewardStatus::CanClaim);
        if (!day) day = first(RewardStatus::NotTime);
        if (day) {
            day->data.set_status(RewardStatus::CanClaim);
            // Drawn a second time because the status has changed since the loop above, and with it
            // the button's touch state.
            day->FillData();
            subscribe(*day);
            current.Reset(day);
        }
        ShowNotices(true);
        ShowNextClaim(false);
    } else {
        // A clock set back closes the claim it had opened.
        for (const auto& day : list) {
            if (!day || day->data.status() != RewardStatus::CanClaim) continue;
            day->data.set_status(RewardStatus::NotTime);
            day->FillData();
            subscribe(*day);
        }
        // The next day stays offered, so that claiming it early says when to come back.
        if (DailyLoginUI* day = first(RewardStatus::NotTime)) {
            current.Reset(day);
            // The card's own drawing has just switched its button off, as the day is NotTime.
            day->SetInteractable(true);
        }
        ShowNotices(false);
        ShowNextClaim(true);
    }
    // Passing true here would never end: it leads to Claim, which calls FillData again.
    UIOnSelected(current.get(), false);
}

// Sets the buttons for the chosen day, first clearing what the last choice left. An open day
// offers the scaled claim at once and the plain one after a delay; the current day that is not
// open yet shows the plain button alone. With `claim` set, as after a tap on a card, it claims
// instead.
void PopupDailyLogin::UIOnSelected(DailyLoginUI* day, bool claim) {
    SetStatus("daily_comeback", kDailyMessage);
    // A timer left running from an earlier choice would bring the claim button back for a day that
    // may be closed by now.
    StopCoroutine(claimButtonTimer_);
    SetClaimX2Texts();
    SetShown(claimButton.get(), false);
    SetShown(claimX2Button.get(), false);
    ShowNotices(false);
    if (!day) return;

    if (day->data.status() == RewardStatus::CanClaim) {
        // A claimScale of zero or less takes the scaled claim away.
        SetShown(claimX2Button.get(), claimScale > 0);
        if (claim) {
            Claim();
            return;
        }
        claimButtonTimer_ = StartCoroutine(ShowClaimButtonLater());
        return;
    }
    if (day == current.get()) {
        if (claim) {
            Claim();
            return;
        }
        SetShown(claimButton.get(), true);
    }
}

// After 1.5 seconds of real time the plain claim, its message and the notice dots appear together.
// UIOnSelected had hidden the dots, so they return later than FillData's own call suggests.
engine::Routine PopupDailyLogin::ShowClaimButtonLater() {
    co_await engine::Wait::RealSeconds(kClaimButtonDelaySeconds);
    SetShown(claimButton.get(), true);
    SetStatus("daily_get_reward", kClaimMessage);
    ShowNotices(true);
}

void PopupDailyLogin::Claim() {
    // The clock is read again: it may have been set back since the last redraw.
    if (DailyLoginUI* day = current.get())
        if (day->Claim() && IsCanClaim()) Complete(*day, 1);
    FillData();
}

void PopupDailyLogin::ClaimXValue(std::int32_t scaleValue) {
    if (DailyLoginUI* day = current.get()) {
        day->SetInteractable(false);
        if (day->Claim() && IsCanClaim()) {
            // A VIP is paid at once; other players are paid from the advert's callback.
            if (isVIP()) {
                Complete(*day, scaleValue);
            } else {
                // The popup or the card may be gone when the advert ends, so both are held as
                // references and tested there.
                const engine::ObjectRef<PopupDailyLogin> self(this);
                const engine::ObjectRef<DailyLoginUI> card(day);
                // The advert ends later: by then a plain claim may have taken the day.
                MainScreenAdverts::Rewarded(name(), "daily_x2", [self, card, scaleValue] {
                    if (self && card && card->data.status() == RewardStatus::CanClaim && self->IsCanClaim())
                        self->Complete(*card, scaleValue);
                });
            }
        }
    }
    // Does not wait for the advert's result. The day is still CanClaim, so this switches the card
    // on again and restarts the delay of the plain button.
    FillData();
}

void PopupDailyLogin::Complete(DailyLoginUI& day, std::int32_t scale) {
    SetShown(claimButton.get(), false);
    SetShown(claimX2Button.get(), false);
    data = day.data;
    // The status and the time are stored before the coins are added, so that a redraw caused by
    // the coin change finds the day taken and the claim closed.
    day.data.set_status(RewardStatus::IsClaimed);
    const engine::DateTime today = now();
    // Stored as 07:00 of today whatever the hour, so a late claim does not push the next one back:
    // claimed on the 5th at 22:00, the next opens just after 07:00 on the 6th.
    set_lastClaimTime(engine::DateTime(today.Year(), today.Month(), today.Day(), kClaimHour));
    set_lastClaimIndex(day.data.index);
    // Multiplied in 64 bits and then held between 0 and the 32-bit maximum: 1000 coins at scale 2
    // pay 2000, and a product too large is capped instead of wrapping.
    const std::int64_t coins = std::clamp<std::int64_t>(std::int64_t{day.data.value} * scale, 0,
                                                        std::numeric_limits<std::int32_t>::max());
    CoinManager::Add(static_cast<std::int32_t>(coins), day.rewardPos.get());
    // The claim is already stored; its coins must not wait for the next pause or quit.
    DataManager::Save(false);
    Hide();
    FillData();
}

engine::Routine PopupDailyLogin::WatchClaimTime() {
    for (;;) {
        co_await engine::Wait::RealSeconds(1.0);
        // FillData updates drawnCanClaim_, so one change of the answer causes one redraw and not
        // one each second.
        if (IsCanClaim() != drawnCanClaim_) FillData();
    }
}

}  // namespace game
