// The game's state for a scenario's dump.
#include "app/game/ScenarioDump.h"

#include <string>
#include <variant>

#include "app/game/UiQuery.h"
#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/notifications/NotifiManager.h"
#include "game/screens/main/UIMainScreen.h"
#include "game/ui/UIToast.h"
#include "sdk/ads/AdCard.h"

namespace game {

namespace {

// The kind of full-screen advert in front, or null.
nlohmann::json AdvertName() {
    const sdk::AdCard* card = UiQuery::AdvertInFront();
    if (!card) return nullptr;
    switch (card->options().kind) {
        case sdk::AdCard::Kind::Interstitial: return "Interstitial";
        case sdk::AdCard::Kind::Rewarded: return "Rewarded";
        case sdk::AdCard::Kind::AppOpen: return "AppOpen";
    }
    // Reached only by a kind outside the three above, which is reported the same way as no advert.
    // A new kind needs its own case to show up in the dump.
    return nullptr;
}

// The song list's cards in order: the name, and why it cannot be played (null when it can).
nlohmann::json Cards() {
    nlohmann::json cards = nlohmann::json::array();
    const UIMainScreen* menu = UIMainScreen::Instance;
    // With no menu, or a hidden one, the list is an empty array rather than null, so readers can
    // always iterate over it.
    if (!menu || menu->Status() == UIAnimStatus::IsHide) return cards;
    for (const auto& item : menu->songItems) {
        const UISongItem* card = item.get();
        // Cards that are switched off, themselves or through a parent, are left out, so a position
        // in this array can differ from the index in songItems.
        if (!card || !card->gameObject().activeInHierarchy()) continue;
        const engine::Text* name = card->_songName.get();
        const engine::Text* problem = card->_problemText.get();
        // The problem text counts only while its own object is active; otherwise the card is
        // reported as playable with null, whatever text the label still holds. A card without a
        // name label gets an empty name.
        cards.push_back({{"name", name ? name->text() : std::string()},
                         {"problem", problem && problem->gameObject().activeSelf() ? nlohmann::json(problem->text())
                                                                                  : nlohmann::json()}});
    }
    return cards;
}

}  // namespace

// Gathers the lists first and then builds one object from them. It reads the game's shared state
// directly and runs no frame, so a dump describes the moment between two frames. The last result
// is passed in because the battle it came from may be gone by now.
nlohmann::json ScenarioDump::Now(const nlohmann::json& lastResult) {
    nlohmann::json buttons = nlohmann::json::array();
    for (const UiQuery::ButtonView& view : UiQuery::Buttons()) buttons.push_back(view.label);
    nlohmann::json toasts = nlohmann::json::array();
    for (const UIToast::Shown& toast : UIToast::history)
        toasts.push_back({{"type", std::string(ToString(toast.type))}, {"message", toast.message}});
    nlohmann::json notifications = nlohmann::json::array();
    for (const NotiSchedule::Entry& entry : NotifiManager::delivered)
        notifications.push_back({{"id", entry.id}, {"title", entry.title}});
    const DataManager::SceneEntry song = DataManager::CurrentScene();
    // The remote keys with the values now in force.
    nlohmann::json config = nlohmann::json::object();
    // Without a configuration in force the object stays empty.
    if (const GameConfig* inForce = DataManager::GameConfig())
        for (const auto& [key, value] : inForce->RemoteDefaults())
            std::visit([&config, &key](auto v) { config[key] = v; }, value);
    // nlohmann::json keeps object keys sorted, so the printed order is alphabetical and not the
    // order written here.
    return {{"state", std::string(ToString(GameStateManager::CurrentState()))},
            {"screens", UiQuery::ShownElements()},
            {"buttons", buttons},
            {"cards", Cards()},
            {"coins", CoinManager::totalCoin()},
            {"song", song ? nlohmann::json(song->songName) : nlohmann::json()},
            {"difficulty", DataManager::currentDifficult},
            {"lastResult", lastResult},
            {"toasts", toasts},
            {"config", config},
            {"notifications", notifications},
            {"advert", AdvertName()}};
}

}  // namespace game
