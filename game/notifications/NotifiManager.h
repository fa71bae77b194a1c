// Plans the reminder notifications while the game is in the background and shows the due ones.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DesktopNotifier.h"
#include "game/notifications/NotiItem.h"
#include "game/notifications/NotiSchedule.h"

namespace game {

// Going to the background (minimised or the window losing focus) creates one notification per
// item; coming back cancels them. The plan is kept in the data folder, and while the game stays
// in the background the due ones go to the desktop's notification service.
class NotifiManager : public engine::Component {
public:
    using Deliver = std::function<void(const NotiSchedule::Entry&)>;

    // The authored items, inside the packaged resources.
    static constexpr std::string_view kItemsFile = "data/noti_items.json";
    static constexpr std::string_view kNotInit = "NotifiManager NOT init";

    static inline NotifiManager* instance = nullptr;
    static inline bool IsInit = false;
    static inline std::string channelId = "default";
    static inline std::optional<NotiItem> lastNotiItem;
    // The operating system's text and family name.
    static inline std::function<std::string()> operatingSystem;
    static inline std::function<std::string()> operatingSystemFamily;
    // Whether the debug flag is on (a test notification joins the plan).
    static inline std::function<bool()> isDebugMode = [] { return false; };
    // Every due notification handed on in this run, oldest first: what a scenario's dump shows,
    // since a desktop without a notification service keeps no trace of them.
    static inline std::vector<NotiSchedule::Entry> delivered;

    bool IsAutoCreate = true;
    // Read from kItemsFile when none are set before the manager wakes.
    std::vector<NotiItem> notiItems;
    // Shows a due notification; the desktop's service when unset.
    Deliver deliver;

    static engine::Routine DOInit();
    // uname's system name and release.
    static std::string DefaultOperatingSystem();
    // "HH:mm dd:MM:yyyy".
    static std::string FormatFireTime(engine::DateTime time);
    static std::vector<NotiItem> LoadItems(const std::filesystem::path& file);

    void CreateAll();
    void CreateNoti(const NotiItem& item);
    void CreateNoti(const std::string& tile, const std::string& text, engine::DateTime fireTime, const std::string& data,
                    const std::string& iconSmall, const std::string& iconLarge, const std::string& id = {});
    void CancelAll();
    void Cancel(const std::string& id);
    std::optional<NotiItem> GetLastNotification(bool onDoneCancelAll);
    std::optional<NotiItem> GetLast() { return GetLastNotification(true); }

    bool IsInBackground() const { return paused_ || !focused_; }
    const NotiSchedule& schedule() const { return schedule_; }

    static void ResetProcessState();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void SetBackground(bool paused, bool focused);
    void ShowDue();
    void DeliverToDesktop(const NotiSchedule::Entry& entry);
    const std::string& Pick(const std::vector<std::string>& candidates, const std::string& fallback);

    NotiSchedule schedule_{std::filesystem::path()};
    bool paused_ = false;
    bool focused_ = true;
    std::mt19937 random_{std::random_device{}()};
    std::unique_ptr<engine::DesktopNotifier> desktop_;
};

}  // namespace game
