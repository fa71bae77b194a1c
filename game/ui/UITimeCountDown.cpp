// The count-down label: stored point time, status text every second, the button's two events.
#include "game/ui/UITimeCountDown.h"

#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/platform/Preferences.h"

namespace game {

namespace {

// Counts down to a point time that outlives the session as text in the preference store. Awake
// restores it, and OnEnable and SetPointTime start the Count coroutine, which calls UpdateStatus
// about once a second. UpdateStatus alone picks what the label says: the time left, the on-time
// text or "--". A point time that has come stays set until ResetTime clears it, and only then is a
// new one accepted.
constexpr const char* kOnTimeKey = "countDownStatusOnTime";

std::string TwoDigits(int value) {
    // Room for any int, so the formatter can never cut it short.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void UITimeCountDown::Awake() {
    if (button)
        button->onClick().AddListener(this, [this] {
            if (IsTime()) {
                // Reset before the actions run, because SetPointTime ignores a new time while one
                // is set; this way an action can start the next count-down.
                ResetTime();
                RunActions(EventIsTime);
            } else {
                RunActions(EventIsNotTime);
            }
        });
    const std::string stored = engine::Preferences::GetString(name());
    if (!stored.empty()) {
        // Unreadable text leaves pointTime_ empty, so the component behaves as if nothing were
        // stored.
        pointTime_ = engine::DateTime::Parse(stored);
        if (!pointTime_) engine::Log::Warning("[UITimeCountDown] " + name() + ": unreadable point time \"" + stored + "\"");
    }
    UpdateStatus();
}

void UITimeCountDown::RemapReferences(const engine::CloneMap& map) {
    map.Remap(countDownStatus);
    map.Remap(button);
}

void UITimeCountDown::OnEnable() { RestartCount(); }

void UITimeCountDown::RestartCount() {
    StopCoroutine(count_);
    // On an inactive object the old count is only stopped; OnEnable starts a new one.
    if (gameObject().activeInHierarchy()) count_ = StartCoroutine(Count());
}

engine::Routine UITimeCountDown::Count() {
    if (countDownStatus) countDownStatus->gameObject().SetActive(true);
    // May hide the label again right after it was switched on, when no point time is set and
    // hideStatusIfNotTime is true.
    UpdateStatus();
    while (pointTime_ && *pointTime_ > now()) {
        co_await engine::Wait::Seconds(1.0f);
        UpdateStatus();
    }
}

void UITimeCountDown::SetPointTime(engine::DateTime pointTime) {
    // A default-constructed DateTime counts as no time at all and is never stored.
    if (pointTime_ || pointTime == engine::DateTime()) return;
    pointTime_ = pointTime;
    engine::Preferences::SetString(name(), pointTime.ToString());
    RestartCount();
}

void UITimeCountDown::TimeInSeconds(double seconds) { SetPointTime(now().AddSeconds(seconds)); }
void UITimeCountDown::TimeInMinutes(double minutes) { SetPointTime(now().AddMinutes(minutes)); }
void UITimeCountDown::TimeInHours(double hours) { SetPointTime(now().AddHours(hours)); }

// False without a point time as well as before it, so the button runs EventIsNotTime in both
// cases.
bool UITimeCountDown::IsTime() const { return pointTime_ && *pointTime_ <= now(); }

void UITimeCountDown::ResetTime() {
    StopCoroutine(count_);
    // Cleared before UpdateStatus, which then takes its "--" branch instead of raising OnTime
    // again.
    pointTime_.reset();
    engine::Preferences::DeleteKey(name());
    UpdateStatus();
}

std::string UITimeCountDown::CountDownStatusOnTime() {
    return engine::Preferences::GetString(kOnTimeKey, "NOW Action!");
}

void UITimeCountDown::SetCountDownStatusOnTime(const std::string& text) {
    engine::Preferences::SetString(kOnTimeKey, text);
}

std::string UITimeCountDown::RemainingText(engine::TimeSpan remaining) {
    if (remaining.Ticks() <= 0) return {};
    const std::string minutesSeconds = TwoDigits(remaining.Minutes()) + ":" + TwoDigits(remaining.Seconds());
    // Whole hours, days included: a claim before 07:00 or a clock set back leaves more than a day.
    const auto hours = static_cast<int>(remaining.Ticks() / engine::TimeSpan::kTicksPerHour);
    // 90 seconds give "01:30" and 90 minutes give "01:30:00".
    return hours >= 1 ? TwoDigits(hours) + ":" + minutesSeconds : minutesSeconds;
}

void UITimeCountDown::SetLabel(const std::string& text, bool visible) {
    if (!countDownStatus) return;
    countDownStatus->SetText(text);
    countDownStatus->gameObject().SetActive(visible);
}

void UITimeCountDown::UpdateStatus() {
    const std::string remaining = pointTime_ ? RemainingText(*pointTime_ - now()) : std::string();
    // Empty text means either no point time or one that has passed; the pointTime_ test further
    // down tells them apart.
    if (!remaining.empty()) {
        status_ = "-" + remaining;
        SetLabel(status_, true);
        return;
    }
    StopCoroutine(count_);
    if (pointTime_) {
        status_ = countDownStatusOnTime;
        SetLabel(status_, true);
        engine::Log::Info("NOW is the time! Do something!");
        OnTime.Invoke(*pointTime_);
        return;
    }
    status_ = "--";
    SetLabel(status_, !hideStatusIfNotTime);
}

}  // namespace game
