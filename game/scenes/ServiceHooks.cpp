// The start-up hooks of the Firebase and attribution services.
#include "game/scenes/ServiceHooks.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Routine.h"
#include "game/data/DataManager.h"
#include "game/data/GameConfig.h"
#include "game/flow/screenflow/GameUIManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ServiceAnalytics.h"
#include "sdk/analytics/Adjust.h"

namespace game {

namespace {

std::string AdjustToken(const std::string& eventKey) {
    const GameConfig* config = DataManager::GameConfig();
    if (!config) return {};
    for (const auto& [key, event] : {std::pair{"level_start", &config->level_start}, std::pair{"level_passed", &config->level_passed},
                                     std::pair{"level_failed", &config->level_failed},
                                     std::pair{"in_app_purchase", &config->in_app_purchase}})
        if (eventKey == key) return event->token;
    return {};
}

FirebaseManager::RemoteDefaults ToRemoteDefaults(const GameConfig::RemoteValues& values) {
    FirebaseManager::RemoteDefaults defaults;
    for (const auto& [key, value] : values)
        defaults.emplace(key, std::visit([](auto v) -> sdk::RemoteValue {
                             if constexpr (std::is_same_v<decltype(v), bool>) return v;
                             else return std::int64_t{v};
                         }, value));
    return defaults;
}

// The remote configuration's values of the keys of `model`, read in their kinds.
GameConfig::RemoteValues RemoteValuesLike(const GameConfig::RemoteValues& model) {
    GameConfig::RemoteValues values;
    for (const auto& [key, value] : model) {
        if (std::holds_alternative<bool>(value)) values.emplace(key, FirebaseManager::RemoteGetValueBoolean(key));
        else values.emplace(key, FirebaseManager::RemoteGetValueInt(key));
    }
    return values;
}

engine::Routine CheckAnalytics(GameConfig::RemoteValues defaults, double limitSeconds) {
    engine::Routine check = FirebaseManager::DoCheckStatus(ToRemoteDefaults(defaults), limitSeconds);
    co_await check;
    // The values activated in an earlier run hold until a fetch activates newer ones; without
    // any, the remote configuration answers the defaults, which are the values in force.
    if (GameConfig* config = DataManager::GameConfig(); config && FirebaseManager::RemoteStatus == FirebaseStatus::Completed)
        config->ApplyRemoteValues(RemoteValuesLike(defaults));
}

engine::Routine FetchRemoteConfig(double cacheHours, double limitSeconds, GameUIManager::RemoteFetch& result) {
    // The fetch may outlive this routine if it is stopped; it then writes only here.
    const auto heard = std::make_shared<std::optional<FirebaseStatus>>();
    engine::Routine fetch =
        FirebaseManager::DoFetchRemoteData([heard](FirebaseStatus status) { *heard = status; }, cacheHours, limitSeconds);
    co_await fetch;
    const FirebaseStatus status = heard->value_or(FirebaseStatus::Faulted);
    result.status = std::string(FirebaseStatusName(status));
    if (const GameConfig* config = DataManager::GameConfig(); config && status == FirebaseStatus::Success)
        result.values = RemoteValuesLike(config->RemoteDefaults());
}

}  // namespace

void ServiceHooks::Wire(GameUIManager& flow) {
    FirebaseManager::Create();
    AnalyticsGateway::instance = std::make_shared<ServiceAnalytics>(&AdjustToken);
    flow.hooks.startAttribution = [](const std::string& appToken) {
        sdk::Adjust::Start(appToken, std::string(sdk::Adjust::kEnvironmentProduction), true);
    };
    flow.hooks.checkAnalytics = &CheckAnalytics;
    flow.hooks.fetchRemoteConfig = &FetchRemoteConfig;
}

}  // namespace game
