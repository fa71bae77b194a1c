// The menu popups' look: rounded violet panels, bold outlined labels, pill buttons.
#include "game/scenes/PopupParts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game::popup_parts {

// The layer is complete before its UIAnimation is handed back: a canvas group, the popup
// navigation type and a dark surface at 75% opacity. Callers put their panel under
// `anim.gameObject()`, which makes it part of the animated object.
UIAnimation& PopupLayer(GameObject& root) {
    GameObject& layer = Stretched(root, "Popup");
    layer.AddComponent<engine::CanvasGroup>();
    auto& anim = layer.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Popup;
    ui_kit::Surface(layer, std::nullopt, Color(0.03f, 0.02f, 0.08f, 0.75f));
    return anim;
}

GameObject& PanelBox(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& panel = ui_kit::Box(parent, name, at, size);
    ui_kit::Surface(panel, Rounded(size, 50.0f, ui_kit::kPanel, kRim, 6.0f));
    return panel;
}

// The corner radius follows the height, so buttons keep one shape at different sizes: 110 high
// gives 44, 90 high gives 36. The label is 20 narrower than the button, which leaves 10 free at
// each side.
engine::Button& ColourButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color fill,
                             const std::string& text, int fontSize) {
    GameObject& object = ui_kit::Box(parent, name, at, size);
    engine::Button& button = ui_kit::ButtonFace(object, Rounded(size, size.y * 0.4f, fill, kShade, 4.0f));
    ui_kit::Label(object, "Text", {}, size - Vector2{20.0f, 0.0f}, fontSize, text, ui_kit::kWhiteLabel);
    return button;
}

// `panelSize` must be the size the panel was made with, as the corner is worked out from it: 860 x
// 820 puts the centre at (360, 340), 25 in from the top and right edges.
engine::Button& CloseButton(GameObject& panel, Vector2 panelSize) {
    return ColourButton(panel, "CloseButton", {panelSize.x / 2 - 70.0f, panelSize.y / 2 - 70.0f}, {90.0f, 90.0f}, kViolet,
                        "X", 44);
}

engine::Toggle& CheckBox(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, const std::string& caption) {
    GameObject& object = ui_kit::Box(parent, name, at, size);
    auto& background = ui_kit::Surface(object, Rounded(size, size.y * 0.4f, Color::FromBytes(70, 60, 110), kShade, 4.0f));
    // Leaves 12 above and below the mark, so a box 84 high gets a mark of 60; `size.y` must be
    // over 24.
    const float mark = size.y - 24.0f;
    GameObject& markBox = ui_kit::Box(object, "Checkmark", {12.0f + mark / 2, 0.0f}, {mark, mark}, {0.0f, 0.5f});
    auto& check = ui_kit::Picture(
        markBox, Rounded({mark, mark}, 12.0f, Color::FromBytes(60, 220, 140), Color::FromBytes(20, 90, 60), 4.0f));
    // The caption fills what the mark leaves, with a gap of 12 before it and 12 after it.
    ui_kit::Label(object, "Label", {mark / 2 + 6.0f, 0.0f}, {size.x - mark - 36.0f, size.y}, 36, caption,
                  ui_kit::kWhiteLabel);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&check);
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

}  // namespace game::popup_parts
