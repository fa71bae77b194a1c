// The game's gateway to analytics, remote configuration and messaging.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/net/Reachability.h"
#include "game/services/AnalyticsGateway.h"
#include "game/services/FirebaseStatus.h"
#include "sdk/firebase/PushMessage.h"
#include "sdk/firebase/RemoteValue.h"
#include "sdk/firebase/TaskResult.h"

namespace game {

// A component of its own object (see Create), kept across scene loads. Everything the game
// calls is static and degrades to a logged warning while there is no component or its
// service is not ready. Destroying the component ends the Firebase services.
class FirebaseManager : public engine::Component {
public:
    using FetchCallback = std::function<void(FirebaseStatus)>;
    using RemoteDefaults = sdk::RemoteValues;

    static constexpr double kStartTimeOut = 2.5;

    bool initAtStart = true;

    static inline FirebaseManager* instance = nullptr;
    static inline bool isDebugMode = false;
    static inline std::string FirebaseToken;
    static inline std::optional<sdk::PushMessage> FirebaseMessage;
    static inline RemoteDefaults DefaultRemoteConfig;
    static inline FirebaseStatus AnalyticStatus = FirebaseStatus::Initialing;
    static inline FirebaseStatus RemoteStatus = FirebaseStatus::Initialing;
    static inline FirebaseStatus MessageStatus = FirebaseStatus::Initialing;
    // The device's reachability (the engine's by default).
    static inline std::function<engine::NetworkReachability()> reachability = &engine::Reachability::Current;

    static FirebaseManager& Create();

    // The dependency status; Faulted when there is no manager.
    static FirebaseStatus Status();

    // Dependency check and service set-up; only a run with defaults registers them.
    static engine::Routine DoCheckStatus(std::optional<RemoteDefaults> remoteDefaultConfig, double timeOut);
    // Fetches and activates the remote configuration, then tells callback once.
    static engine::Routine DoFetchRemoteData(FetchCallback callback, double cacheExpirationHours, double timeOut);
    static void FetchAsync(FetchCallback callback, double cacheExpirationHours);
    static FirebaseStatus LogTaskCompletion(const sdk::TaskResult& task, const std::string& operation);

    // Each answers only for keys with a fetched or a default value.
    static std::string RemoteGetValueString(std::string_view key);
    static std::int32_t RemoteGetValueInt(std::string_view key);
    static bool RemoteGetValueBoolean(std::string_view key);
    // Digits with an optional decimal point, nothing else; -1 when absent or not so.
    static float RemoteGetValueFloat(std::string_view key);
    static std::optional<std::vector<std::uint8_t>> RemoteGetValueArray(std::string_view key);

    static void LogEvent(const std::string& eventName, const std::optional<std::vector<AnalyticsParameter>>& parameters);
    static void SetUser(const std::string& title, const std::optional<std::string>& property);

    // Reachable through the device's network, or the remote configuration server is on this
    // machine, which needs none.
    static bool IsConnected();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const sdk::PushMessage& message);

    // Shared with the dependency check's answer, which may come after the manager is gone.
    std::shared_ptr<FirebaseStatus> status_ = std::make_shared<FirebaseStatus>(FirebaseStatus::Initialing);
};

}  // namespace game
