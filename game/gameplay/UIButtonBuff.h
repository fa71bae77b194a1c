// A buff button of the in-game screen: a rewarded advert switches its buff on, and it shows the time left.
#pragma once

// Scene wiring: activeByEventId; btn; processObject, the overlay shown while the buff runs;
// processImage, its fill image (the time left); iconImage.

#include <any>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventID.h"
#include "game/flow/GameState.h"

namespace game {

class UIButtonBuff : public engine::Component {
public:
    static constexpr const char* kPlacement = "Ingame";
    static constexpr const char* kNoInternet = "No Internet Connection!";

    EventID activeByEventId = EventID::None;                // scene
    std::string noticeMessenger = "Buff is acive!";          // scene
    engine::ObjectRef<engine::Button> btn;                   // scene
    engine::ObjectRef<engine::GameObject> processObject;     // scene
    engine::ObjectRef<engine::Image> processImage;           // scene
    engine::ObjectRef<engine::Image> iconImage;              // scene

    // The button's click; acts only in the state Play.
    void ActiveBuff();
    // Keeps the icon when `sprite` is none.
    void ChangeSprite(const std::optional<engine::Sprite>& sprite);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnBuffUpdate(const std::any& data);
    void OnBuffReset(const std::any& data);
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    bool IsMine(const std::any& data) const;
    // Usable: interactable, the overlay hidden and empty.
    void Ready();
};

}  // namespace game
