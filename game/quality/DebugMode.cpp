// The debug flag, its panel's controls and the in-app log.
#include "game/quality/DebugMode.h"

#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Holds a process-wide debug flag and log list, and mirrors both on a panel when one exists.
// Changes of the flag go through SetIsDebugMode, which tells the subscribers and then lets the
// panel apply and store the value; only Start and the reset write it directly. Log lines go to the
// engine's log first and then, through Insert, to the list and its text. The static calls work
// without a panel, but then nothing is stored or listed.
constexpr const char* kRule = "--------------------\n";

}  // namespace

void DebugMode::Awake() { instance = this; }

void DebugMode::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DebugMode::ResetProcessState() {
    instance = nullptr;
    isDebugMode = false;
    OnDebugModeChanged.Clear();
    datePatt = "hh:mm:ss tt";
    events.clear();
    IsAuto = false;
}

// Covers the references marked as scene in the header; a new one belongs here too.
void DebugMode::RemapReferences(const engine::CloneMap& map) {
    map.Remap(debugModeToggle);
    map.Remap(buttonDebugModeButton);
    for (auto& object : debugGroup) map.Remap(object);
    map.Remap(sendDebugButton);
    map.Remap(showLogPanelToggle);
    map.Remap(logPanel);
    map.Remap(textLog);
    map.Remap(textWinLose);
}

void DebugMode::Start() {
    if (showLogPanelToggle)
        showLogPanelToggle->onValueChanged().AddListener(this, [this](bool isOn) { ShowLogPanel(isOn); });
    else
        engine::Log::Warning("[UILog] showLogPanel is NULL");
    if (sendDebugButton)
        sendDebugButton->onClick().AddListener(this, [this] { SendDebugMode(); });
    else
        engine::Log::Warning("[UILog] sendDebugButton is NULL");
    if (buttonDebugModeButton)
        buttonDebugModeButton->onClick().AddListener(this, [this] { ShowDebugMode(); });
    else
        engine::Log::Warning("[UILog] buttonDebugModeButton is NULL");
    // Without this toggle the stored flag is not restored and the log panel keeps the state it was
    // authored with.
    if (!debugModeToggle) return;
    // The object's name is the key, so renaming the object loses the stored choice. Written
    // directly, so the subscribers are not told of the restored value.
    isDebugMode = engine::Preferences::GetInt(name(), 0) == 1;
    for (auto& object : debugGroup)
        if (object) object->SetActive(isDebugMode);
    debugModeToggle->SetIsOnWithoutNotify(isDebugMode);
    debugModeToggle->gameObject().SetActive(isDebugMode);
    debugModeToggle->onValueChanged().AddListener(this, [](bool isOn) { SetIsDebugMode(isOn); });
    // Brings the panel in line with its toggle at the start; with no toggle it stays hidden.
    if (logPanel) logPanel->SetActive(showLogPanelToggle && showLogPanelToggle->isOn());
}

void DebugMode::SetIsDebugMode(bool value) {
    // Set before the subscribers run, so one that asks IsDebugMode sees the new value. Setting the
    // same value again still notifies and saves.
    isDebugMode = value;
    OnDebugModeChanged.Invoke(value);
    if (instance) instance->Apply();
}

void DebugMode::Apply() {
    RunActions(isDebugMode ? debugModeIsOnEvent : debugModeIsOffEvent);
    if (debugModeToggle) {
        // Silent, because this can run inside the toggle's own listener and a notification would
        // enter SetIsDebugMode again.
        debugModeToggle->SetIsOnWithoutNotify(isDebugMode);
        // The toggle is hidden along with the mode, so after switching off, the way back is the
        // tap button.
        debugModeToggle->gameObject().SetActive(isDebugMode);
    }
    for (auto& object : debugGroup)
        if (object) object->SetActive(isDebugMode);
    engine::Preferences::SetInt(name(), isDebugMode ? 1 : 0);
    engine::Preferences::Save();
}

std::string DebugMode::FormatTime(engine::DateTime time) {
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    const int hour = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", hour, time.Minute(), time.Second(), time.Hour() < 12 ? "AM" : "PM");
    return text;
}

void DebugMode::Log(const std::string& log, bool isError) {
    // A failure while formatting or drawing a line is logged here and does not reach the code that
    // wanted to log.
    try {
        if (isError)
            engine::Log::Error(log);
        else
            engine::Log::Info(log);
        if (!instance) return;
        const std::string time = FormatTime(engine::DateTime::Now());
        instance->Insert(isError ? std::string(kRule) + time + " - [ERROR] - " + log + "\n" + kRule
                                 : time + " - " + log + "\n");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[UILog] : ") + error.what());
    }
}

void DebugMode::Insert(const std::string& entry) {
    while (!events.empty() && static_cast<int>(events.size()) >= eventsDebugShow) events.pop_back();
    // The loop above leaves room for this entry: with a limit of 20 and 20 held, one old entry
    // goes from the back and the count returns to 20. A limit of zero or less still keeps the
    // newest one.
    events.push_front(entry);
    if (!textLog) return;
    std::string all;
    for (const std::string& line : events) all += line;
    textLog->SetText(all);
}

void DebugMode::ShowDebugMode() {
    // The count is not reset, so once ten taps are reached every further tap opens the mode at
    // once.
    if (++showDebugModeCount < kTapsToOpen) return;
    UIToast::ShowLoading(std::string(kShownToast), 3.0f);
    SetIsDebugMode(true);
    UpdateWinLose();
}

void DebugMode::UpdateWinLose() {
    const game::UserData* user = DataManager::UserData();
    if (!textWinLose || !user) return;
    textWinLose->SetText("WS:" + std::to_string(user->WinStreak()) + "  LS:" + std::to_string(user->LoseStreak()));
}

void DebugMode::ShowLogPanel(bool isOn) {
    if (logPanel) logPanel->SetActive(isOn);
    // Opening needs no redraw, since Insert updates the text even while the panel is hidden.
    // Closing throws the collected lines away.
    if (isOn) return;
    events.clear();
    if (textLog) textLog->SetText("");
}

void DebugMode::SendDebugMode() {
    std::string all;
    for (const std::string& line : events) all += line;
    engine::Log::Info("[UILog] share LogData (image/png), " + std::to_string(all.size()) + " characters");
    if (UIManager::instance) UIManager::instance->Share();
}

void DebugMode::SwitchAutoPlay() {
    IsAuto = !IsAuto;
    // IsAuto leads and DataManager receives a copy, so a value set there by other code is
    // overwritten at the next switch.
    DataManager::isAutoPlay = IsAuto;
    UIToast::ShowNotice(std::string("Auto play is turned ") + (IsAuto ? "ON" : "OFF") + "!");
}

void DebugMode::UnlockAll() {
    // Unlocked before the event is posted, so listeners read the new state.
    DataManager::UnlockAll();
    // The song cards on show redraw with their new lock state.
    PostEvent(*this, EventID::OnNewSongUnlocked);
    Log("Unlocked all songs and skins");
}

}  // namespace game
