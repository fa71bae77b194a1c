// Reads and writes the planned notifications as a JSON array.
#include "game/notifications/NotiSchedule.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace game {

namespace {

// Holds planned notifications in memory and mirrors them to a JSON file. Load fills the list, Add,
// Remove, Clear and TakeDue change it in memory, and Save writes it back, so a change is lost
// unless Save follows.
constexpr std::string_view kTag = "[NotifiManager] ";

// The field names and the date text must stay in step with FromJson, which reads them back on the
// next load.
nlohmann::json ToJson(const NotiSchedule::Entry& entry) {
    return {{"id", entry.id},
            {"title", entry.title},
            {"text", entry.text},
            {"fireTime", entry.fireTime.ToString()},
            {"data", entry.data},
            {"iconSmall", entry.iconSmall},
            {"iconLarge", entry.iconLarge},
            {"channel", entry.channel}};
}

// The id, title, text and fireTime are required and throw when absent; the remaining fields have
// defaults. Load catches the exception.
NotiSchedule::Entry FromJson(const nlohmann::json& json) {
    const auto fireTime = engine::DateTime::Parse(json.at("fireTime").get<std::string>());
    if (!fireTime) throw std::invalid_argument("fireTime is not a date");
    return {json.at("id").get<std::string>(),         json.at("title").get<std::string>(),
            json.at("text").get<std::string>(),       *fireTime,
            json.value("data", std::string()),        json.value("iconSmall", std::string()),
            json.value("iconLarge", std::string()),   json.value("channel", std::string("default"))};
}

}  // namespace

NotiSchedule::NotiSchedule(std::filesystem::path file) : file_(std::move(file)) {}

NotiSchedule NotiSchedule::Load(std::filesystem::path file) {
    NotiSchedule schedule(std::move(file));
    const engine::FileReadResult read = engine::AtomicFile::Read(schedule.file_);
    if (!read) {
        // A file that does not exist simply means nothing is planned, so no warning is logged.
        if (read.error != std::errc::no_such_file_or_directory)
            engine::Log::Warning(std::string(kTag) + "cannot read " + schedule.file_.string() + ": " + read.message);
        return schedule;
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(read.bytes);
        for (const nlohmann::json& entry : document.at("notifications"))
            schedule.entries_.push_back(FromJson(entry));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kTag) + schedule.file_.string() + " is not a schedule (" + error.what() +
                             "); starting with none");
        // One bad entry discards the whole schedule, including entries already read before it.
        schedule.entries_.clear();
    }
    return schedule;
}

void NotiSchedule::Add(Entry entry) { entries_.push_back(std::move(entry)); }

std::vector<NotiSchedule::Entry> NotiSchedule::TakeDue(engine::DateTime now) {
    std::vector<Entry> due;
    // Moves due entries to the front while both groups keep their order. With now at 10:00,
    // entries for 11:00, 10:00 and 09:00 split into 10:00 and 09:00, then 11:00; the due pair is
    // returned as 09:00, 10:00.
    const auto firstLater = std::stable_partition(entries_.begin(), entries_.end(),
                                                  [now](const Entry& entry) { return entry.fireTime <= now; });
    std::move(entries_.begin(), firstLater, std::back_inserter(due));
    // Erasing what was handed out keeps a second call from returning it again.
    entries_.erase(entries_.begin(), firstLater);
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.fireTime < b.fireTime; });
    return due;
}

void NotiSchedule::Remove(const std::string& id) {
    std::erase_if(entries_, [&id](const Entry& entry) { return entry.id == id; });
}

void NotiSchedule::Clear() { entries_.clear(); }

bool NotiSchedule::Save() const {
    // An empty schedule is represented by having no file. Removing a file that is already absent
    // sets no error, so this still reports success.
    if (entries_.empty()) {
        std::error_code error;
        std::filesystem::remove(file_, error);
        if (error) engine::Log::Warning(std::string(kTag) + "cannot remove " + file_.string() + ": " + error.message());
        return !error;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : entries_) list.push_back(ToJson(entry));
    const engine::FileWriteResult written = engine::AtomicFile::Write(file_, nlohmann::json{{"notifications", list}}.dump(2));
    if (!written) engine::Log::Warning(std::string(kTag) + "cannot keep the schedule: " + written.message);
    return static_cast<bool>(written);
}

}  // namespace game
