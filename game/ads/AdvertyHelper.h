// The in-scene advert service's side in the game: the player's switch to hide in-game adverts and the game-state hook.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Camera.h"
#include "game/flow/GameState.h"

#include <any>
#include <string>
#include <string_view>

namespace engine {
class Toggle;
}

namespace game {

// One per run, kept across scene loads; a later one removes its own object. The service
// itself is not part of this build: it never starts (IsInit stays false) and shows nothing.
class AdvertyHelper : public engine::Component {
public:
    static constexpr std::string_view TAG = "[ADVERTY] ";

    // Authored. With autoInit the component runs DOInit itself when it starts, and DOInit
    // waits for the player record and a game state; the game's helper leaves it off, since
    // the ads start-up sequence awaits DOInit before the first state is entered.
    bool autoInit = false;
    std::string androidKey;
    std::string iphoneKey;
    bool isLazyLoadAllowed = true;
    engine::ObjectRef<engine::Toggle> hideAdInGameToggle;

    static inline bool IsHideAdInGame = false;
    static inline engine::SubscriberList<bool> OnHideAdInGameChanged;
    // The service's key, a setting each build puts in place; none is kept in the repository.
    static inline std::string apiKey;
    static inline engine::ObjectRef<engine::Camera> gameCamera;
    static inline bool IsInit = false;
    static inline AdvertyHelper* instance = nullptr;

    // Subscribes OnGameStateChanged to the game state when there is no configuration or it
    // allows in-play adverts; nothing without an instance or once initialised.
    static engine::Routine DOInit();
    static void OnGameStateChanged(GameState current, GameState last, const std::any& data);
    static void UpdateCamera(engine::Camera* camera);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnHideAdInGameToggled(bool hide);
};

}  // namespace game
