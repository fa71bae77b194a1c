// Creating, cancelling and delivering the planned notifications.
#include "game/notifications/NotifiManager.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"

namespace game {

namespace {

// Keeps one plan of timed notifications in step with whether the game is in the background. Pause
// and focus events meet in SetBackground, which fills the plan when the background begins and
// empties it when it ends; Update hands on whatever falls due in between. Awake must run first,
// because it gives the plan its file, and creating or cancelling is refused with a warning until
// DOInit has raised IsInit. Each change to the plan in memory is followed by a save.
constexpr std::string_view kTag = "[NotifiManager] ";
constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

std::string NotifiManager::DefaultOperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

// Nine hours five on 3 February 2024 gives "09:05 03:02:2024", sixteen characters, well inside the
// buffer.
std::string NotifiManager::FormatFireTime(engine::DateTime time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %02d:%02d:%04d", time.Hour(), time.Minute(), time.Day(), time.Month(),
                  time.Year());
    return text;
}

// All or nothing: one item that cannot be parsed discards those read before it. Every failure ends
// as a logged warning and an empty list, so waking goes on without items.
std::vector<NotiItem> NotifiManager::LoadItems(const std::filesystem::path& file) {
    const engine::FileReadResult read = engine::AtomicFile::Read(file);
    if (!read) {
        engine::Log::Warning(std::string(kTag) + "no notification items: " + read.message);
        return {};
    }
    try {
        std::vector<NotiItem> items;
        const nlohmann::json document = nlohmann::json::parse(read.bytes);
        for (const nlohmann::json& item : document.at("notiItems"))
            items.push_back(NotiItem::FromJson(item));
        return items;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kTag) + file.string() + " holds no notification items: " + error.what());
        return {};
    }
}

engine::Routine NotifiManager::DOInit() {
    const std::string system = operatingSystem ? operatingSystem() : DefaultOperatingSystem();
    engine::Log::Info("---------------");
    engine::Log::Info("operatingSystem: " + system);
    engine::Log::Info("operatingSystemFamily: " + (operatingSystemFamily ? operatingSystemFamily() : std::string("Linux")));
    // Matches anywhere in the text. This exit leaves IsInit as it was, so on a fresh start later
    // create and cancel calls only warn.
    if (system.find("15.0.0") != std::string::npos) {
        engine::Log::Info("Not INIT on iOS 15.0.0");
        co_return;
    }
    IsInit = true;
    co_await engine::Wait::NextFrame();
}

void NotifiManager::Awake() {
    instance = this;
    if (notiItems.empty()) notiItems = LoadItems(engine::AppPaths::AssetsFolder() / kItemsFile);
    // Replaces the schedule built with an empty path, so later saves have a real file to go to.
    schedule_ = NotiSchedule::Load(engine::AppPaths::DataFolder() / NotiSchedule::kFileName);
    // A plan left by a run that ended in the background is stale: the player is back.
    if (!schedule_.entries().empty()) {
        engine::Log::Info(std::string(kTag) + "dropping " + std::to_string(schedule_.entries().size()) +
                          " notifications planned by the last run");
        // Works on the schedule directly, since CancelAll would refuse if DOInit has not run yet.
        schedule_.Clear();
        schedule_.Save();
    }
}

void NotifiManager::OnDestroy() {
    // The test keeps a newer manager registered when an older one is destroyed after it.
    if (instance == this) instance = nullptr;
}

void NotifiManager::ResetProcessState() {
    instance = nullptr;
    IsInit = false;
    channelId = "default";
    lastNotiItem.reset();
    operatingSystem = nullptr;
    operatingSystemFamily = nullptr;
    // Reset to a callable, not to null like the two above, because CreateAll calls it without a
    // test.
    isDebugMode = [] { return false; };
    delivered.clear();
}

void NotifiManager::OnApplicationPause(bool paused) { SetBackground(paused, focused_); }

void NotifiManager::OnApplicationFocus(bool focused) { SetBackground(paused_, focused); }

void NotifiManager::SetBackground(bool paused, bool focused) {
    // Read before the flags change, so that only a real crossing acts. Losing focus and then being
    // paused is one crossing: the second event finds the game already in the background and plans
    // nothing twice.
    const bool wasBackground = IsInBackground();
    paused_ = paused;
    focused_ = focused;
    if (wasBackground == IsInBackground() || !IsAutoCreate) return;
    if (IsInBackground())
        CreateAll();
    else
        CancelAll();
}

const std::string& NotifiManager::Pick(const std::vector<std::string>& candidates, const std::string& fallback) {
    if (candidates.empty()) return fallback;
    // The upper bound is inclusive, hence the minus one; the empty list has to be ruled out first
    // or it would wrap round.
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    return candidates[pick(random_)];
}

void NotifiManager::CreateAll() {
    for (NotiItem& item : notiItems) {
        item.title = Pick(item.titles, item.title);
        item.description = Pick(item.descriptions, item.description);
        CreateNoti(item);
    }
    if (isDebugMode())
        CreateNoti("Test", "Test notification", engine::DateTime::Now().AddSeconds(15), "", "", "", "test");
}

void NotifiManager::CreateNoti(const NotiItem& item) {
    // The fire time is worked out from the present moment at each planning, not once at loading.
    CreateNoti(item.title, item.description, item.fireTime(engine::DateTime::Now()), item.data, item.iconSmall,
               item.iconLarge, item.id);
}

void NotifiManager::CreateNoti(const std::string& tile, const std::string& text, engine::DateTime fireTime,
                               const std::string& data, const std::string& iconSmall, const std::string& iconLarge,
                               const std::string& id) {
    if (!IsInit) {
        engine::Log::Warning(kNotInit);
        return;
    }
    engine::Log::Info("Create Noti " + FormatFireTime(fireTime) + " " + tile);
    // On the whole second, as the kept plan writes it.
    const engine::DateTime at(fireTime.Ticks() - fireTime.Ticks() % kTicksPerSecond);
    // The channel is copied now, so a later change of channelId affects only new entries.
    schedule_.Add({id, tile, text, at, data, iconSmall, iconLarge, channelId});
    schedule_.Save();
}

void NotifiManager::CancelAll() {
    if (!IsInit) {
        engine::Log::Warning(kNotInit);
        return;
    }
    schedule_.Clear();
    schedule_.Save();
}

void NotifiManager::Cancel(const std::string& id) {
    if (!IsInit) {
        engine::Log::Warning(kNotInit);
        return;
    }
    schedule_.Remove(id);
    schedule_.Save();
}

std::optional<NotiItem> NotifiManager::GetLastNotification(bool onDoneCancelAll) {
    if (!IsInit) {
        engine::Log::Warning(kNotInit);
        return std::nullopt;
    }
    engine::Log::Info("GetLastNotification : ");
    // Cancelling touches the schedule alone, so the item returned below survives it.
    if (onDoneCancelAll) CancelAll();
    return lastNotiItem;
}

void NotifiManager::Update() {
    if (IsInBackground() && !schedule_.entries().empty()) ShowDue();
}

void NotifiManager::ShowDue() {
    // The due entries are now a separate list, so a deliver callback may create or cancel without
    // disturbing the loop below.
    const std::vector<NotiSchedule::Entry> due = schedule_.TakeDue(engine::DateTime::Now());
    if (due.empty()) return;
    // Saved before anything is shown, so the shortened plan is written even if a delivery throws.
    schedule_.Save();
    for (const NotiSchedule::Entry& entry : due) {
        engine::Log::Info(std::string(kTag) + "due: " + entry.title);
        // Recorded before the handover, so the list also holds entries whose delivery fails.
        delivered.push_back(entry);
        if (deliver)
            deliver(entry);
        else
            DeliverToDesktop(entry);
    }
}

void NotifiManager::DeliverToDesktop(const NotiSchedule::Entry& entry) {
    if (!desktop_) desktop_ = std::make_unique<engine::DesktopNotifier>("Rhythm Duel");
    desktop_->Show({entry.title, entry.text, entry.iconLarge.empty() ? entry.iconSmall : entry.iconLarge});
}

}  // namespace game
