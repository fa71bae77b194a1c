// The gift popup: a title, the reward's picture, a claim that shakes the gift, plays the unlock sound and closes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: anim, contenAnim, giftTransform, the labels, imageReward, rewardCanvas, the two
// buttons. Put it on an object that stays active; `anim` is a child.
class PopupReward : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float kClaimBaseSeconds = 0.25f;

    static inline PopupReward* instance = nullptr;

    engine::ObjectRef<UIAnimation> anim;
    engine::ObjectRef<UIAnimation> contenAnim;
    engine::ObjectRef<engine::Transform> giftTransform;
    engine::ObjectRef<engine::Text> titleReward;
    engine::ObjectRef<engine::Text> descriptionReward;
    engine::ObjectRef<engine::Image> imageReward;
    engine::ObjectRef<engine::GameObject> rewardCanvas;
    engine::ObjectRef<engine::Button> claimButton;
    engine::ObjectRef<engine::Button> selectButton;
    Callback onClaim;
    Callback onHide;
    Callback onSelect;
    bool autoSelect = false;
    float timeHideOnClaim = 0.25f;
    std::optional<engine::Sprite> coinSpriteDefault;

    // Through instance; nothing without one.
    static void Show(Callback onClaim, Callback onHide, Callback onSelect, const std::string& title,
                     const std::string& description, std::optional<engine::Sprite> spriteCover,
                     std::optional<engine::Sprite> spriteReward, bool autoSelect);
    static void Show(Callback onClaim, Callback onHide, const std::string& title, const std::string& description,
                     bool autoSelect);
    static void Hide();
    static void Claim();

    void ShowReward(Callback claim, Callback hide, Callback select, const std::string& title,
                    const std::string& description, std::optional<engine::Sprite> spriteReward, bool select_);
    void Claim(float t);
    void HidePopup();

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ClaimClick();
    void SelectClick();
    void OnShakeDone();
};

}  // namespace game
