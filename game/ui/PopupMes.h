// The general two-button message box, such as the in-game quit question.
#pragma once

// Scene wiring: anim (the box's show/hide animation), title, message, confirmButton with
// confirmButtonContent, cancelButton with cancelButtonContent; image optionally.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIAnimStatus.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Each button stores its callback and hides the box; the stored callback runs once the box
// is hidden. The device's back key closes a box that allows it, without any callback.
class PopupMes : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline PopupMes* instance = nullptr;
    static inline bool CanHideOnHardwareButtonClick = true;
    static inline Action actionOnHide;

    engine::ObjectRef<UIAnimation> anim;                     // scene
    engine::ObjectRef<engine::Text> title;                   // scene
    engine::ObjectRef<engine::Text> message;                 // scene
    engine::ObjectRef<engine::Image> image;                  // scene, optional
    engine::ObjectRef<engine::Button> confirmButton;         // scene
    engine::ObjectRef<engine::Button> cancelButton;          // scene
    engine::ObjectRef<engine::Text> confirmButtonContent;    // scene
    engine::ObjectRef<engine::Text> cancelButtonContent;     // scene

    // Dropped while the box animates. An empty cancelButton hides the cancel button.
    static void Show(const std::string& title, const std::string& message, const std::string& confirmButton,
                     Action onConfirm, const std::string& cancelButton, Action onCancel,
                     std::optional<engine::Sprite> sprite, bool canHideOnHardwareButton);
    static void Hide();
    // IsHide when there is no box.
    static UIAnimStatus Status();
    static bool IsAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Fill(const std::string& titleText, const std::string& messageText, const std::string& confirmText,
              Action onConfirm, const std::string& cancelText, Action onCancel, std::optional<engine::Sprite> sprite);
    static void Bind(engine::Button& button, Action action);
};

}  // namespace game
