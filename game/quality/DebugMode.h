// The hidden developer panel: ten taps switch debug mode on; an in-app log, streaks, auto-play, unlock-all.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/flow/SceneActions.h"

namespace game {

// The flag is stored under the panel's object name (1 = on) and restored when the panel wakes.
class DebugMode : public engine::Component {
public:
    static constexpr int kTapsToOpen = 10;
    static constexpr std::string_view kShownToast = "Debug mode is show!";

    static inline DebugMode* instance = nullptr;
    static inline bool isDebugMode = false;
    static inline engine::SubscriberList<bool> OnDebugModeChanged;
    static inline std::string datePatt = "hh:mm:ss tt";
    // Newest first.
    static inline std::deque<std::string> events;
    static inline bool IsAuto = false;

    engine::ObjectRef<engine::Toggle> debugModeToggle;        // scene
    engine::ObjectRef<engine::Button> buttonDebugModeButton;  // scene
    SceneActions debugModeIsOnEvent;
    SceneActions debugModeIsOffEvent;
    std::vector<engine::ObjectRef<engine::GameObject>> debugGroup;  // scene
    engine::ObjectRef<engine::Button> sendDebugButton;              // scene
    engine::ObjectRef<engine::Toggle> showLogPanelToggle;           // scene
    engine::ObjectRef<engine::GameObject> logPanel;                 // scene
    engine::ObjectRef<engine::Text> textLog;                        // scene
    engine::ObjectRef<engine::Text> textWinLose;                    // scene
    int eventsDebugShow = 20;
    int showDebugModeCount = 0;

    static bool IsDebugMode() { return isDebugMode; }
    static void SetIsDebugMode(bool value);
    static void Log(const std::string& log, bool isError = false);
    static void LogError(const std::string& log) { Log(log, true); }
    // "hh:mm:ss tt": twelve-hour clock with AM or PM.
    static std::string FormatTime(engine::DateTime time);

    void ShowDebugMode();
    void UpdateWinLose();
    void ShowLogPanel(bool isOn);
    void SendDebugMode();
    void SwitchAutoPlay();
    void UnlockAll();

    static void ResetProcessState();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Apply();
    void Insert(const std::string& entry);
};

}  // namespace game
