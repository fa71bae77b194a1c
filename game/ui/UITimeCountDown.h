// A label counting down to a point in time kept in the preference store under the object's name.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/SceneActions.h"

namespace game {

// The object's name keys the stored point time, so it must be unique among count-downs.
class UITimeCountDown : public engine::Component {
public:
    engine::ObjectRef<engine::Text> countDownStatus;  // scene
    std::string countDownStatusOnTime = "NOW Action!";
    bool hideStatusIfNotTime = true;
    engine::ObjectRef<engine::Button> button;  // scene, optional
    SceneActions EventIsNotTime;
    SceneActions EventIsTime;
    // Raised when the point time has come (also logged).
    engine::SubscriberList<engine::DateTime> OnTime;
    // The wall clock; tests set their own.
    std::function<engine::DateTime()> now = [] { return engine::DateTime::Now(); };

    const std::optional<engine::DateTime>& PointTime() const { return pointTime_; }
    // Only when no point time is set and the value differs: stored, and the count restarts.
    void SetPointTime(engine::DateTime pointTime);
    void TimeInSeconds(double seconds);
    void TimeInMinutes(double minutes);
    void TimeInHours(double hours);
    bool IsTime() const;
    void ResetTime();
    const std::string& status() const { return status_; }
    // The label text when the time has come, kept under "countDownStatusOnTime".
    static std::string CountDownStatusOnTime();
    static void SetCountDownStatusOnTime(const std::string& text);

    // "mm:ss", or "hh:mm:ss" from one hour on (hh counts every hour left, 25 for a day and one
    // hour); empty once the time has passed.
    static std::string RemainingText(engine::TimeSpan remaining);
    void UpdateStatus();

protected:
    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine Count();
    void RestartCount();
    void SetLabel(const std::string& text, bool visible);

    std::optional<engine::DateTime> pointTime_;
    std::string status_;
    engine::Coroutine count_;
};

}  // namespace game
