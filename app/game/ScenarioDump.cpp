// The game's state for a scenario's dump.
#include "app/game/ScenarioDump.h"

#include <string>
#include <variant>

#include "app/game/UiQuery.h"
#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/ui/UIToast.h"

namespace game {

nlohmann::json ScenarioDump::Now(const nlohmann::json& lastResult) {
    nlohmann::json buttons = nlohmann::json::array();
    for (const UiQuery::ButtonView& view : UiQuery::Buttons()) buttons.push_back(view.label);
    nlohmann::json toasts = nlohmann::json::array();
    for (const UIToast::Shown& toast : UIToast::history)
        toasts.push_back({{"type", std::string(ToString(toast.type))}, {"message", toast.message}});
    const DataManager::SceneEntry song = DataManager::CurrentScene();
    // The remote keys with the values now in force.
    nlohmann::json config = nlohmann::json::object();
    if (const GameConfig* inForce = DataManager::GameConfig())
        for (const auto& [key, value] : inForce->RemoteDefaults())
            std::visit([&config, &key](auto v) { config[key] = v; }, value);
    return {{"state", std::string(ToString(GameStateManager::CurrentState()))},
            {"screens", UiQuery::ShownElements()},
            {"buttons", buttons},
            {"coins", CoinManager::totalCoin()},
            {"song", song ? nlohmann::json(song->songName) : nlohmann::json()},
            {"difficulty", DataManager::currentDifficult},
            {"lastResult", lastResult},
            {"toasts", toasts},
            {"config", config}};
}

}  // namespace game
