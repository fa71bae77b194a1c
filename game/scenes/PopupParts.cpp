// The menu popups' look: rounded violet panels, bold outlined labels, pill buttons.
#include "game/scenes/PopupParts.h"

#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiParts.h"

namespace game::popup_parts {

namespace {

const Vector2 kCentre{0.5f, 0.5f};

}  // namespace

engine::Sprite Rounded(Vector2 size, float radius, Color fill, Color rim, float rimWidth) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
        static_cast<int>(size.x), static_cast<int>(size.y), radius, {.fill = fill, .outline = rim, .outlineWidth = rimWidth}));
}

GameObject& PopupCanvas(engine::Transform& parent, const std::string& name, int sortingOrder) {
    GameObject& canvas = GameObject::Create(name, parent);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    canvas.AddComponent<engine::CanvasScaler>();
    return canvas;
}

GameObject& Filling(GameObject& parent, const std::string& name) {
    GameObject& object = ui_parts::Child(parent, name);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({});
    return object;
}

UIAnimation& PopupLayer(GameObject& root) {
    GameObject& layer = Filling(root, "Popup");
    layer.AddComponent<engine::CanvasGroup>();
    auto& anim = layer.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Popup;
    layer.AddComponent<engine::Image>().SetColor(Color(0.03f, 0.02f, 0.08f, 0.75f));
    return anim;
}

GameObject& PanelBox(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& panel = ui_parts::Child(parent, name);
    ui_parts::Rect(panel, kCentre, at, size);
    panel.AddComponent<engine::Image>().SetSprite(Rounded(size, 50.0f, Color::FromBytes(46, 34, 82, 250), kRim, 6.0f));
    return panel;
}

engine::Button& ColourButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color fill,
                             const std::string& text, int fontSize) {
    GameObject& object = ui_parts::Child(parent, name);
    ui_parts::Rect(object, kCentre, at, size);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(Rounded(size, size.y * 0.4f, fill, kShade, 4.0f));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    ui_parts::Label(object, "Text", kCentre, {}, size - Vector2{20.0f, 0.0f}, fontSize, text);
    return button;
}

engine::Button& CloseButton(GameObject& panel, Vector2 panelSize) {
    return ColourButton(panel, "CloseButton", {panelSize.x / 2 - 70.0f, panelSize.y / 2 - 70.0f}, {90.0f, 90.0f}, kViolet,
                        "X", 44);
}

engine::Toggle& CheckBox(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, const std::string& caption) {
    GameObject& object = ui_parts::Child(parent, name);
    ui_parts::Rect(object, kCentre, at, size);
    auto& background = object.AddComponent<engine::Image>();
    background.SetSprite(Rounded(size, size.y * 0.4f, Color::FromBytes(70, 60, 110), kShade, 4.0f));
    const float mark = size.y - 24.0f;
    auto& check = ui_parts::Picture(
        object, "Checkmark",
        engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
            static_cast<int>(mark), static_cast<int>(mark), 12.0f,
            {.fill = Color::FromBytes(60, 220, 140), .outline = Color::FromBytes(20, 90, 60), .outlineWidth = 4.0f})),
        {0.0f, 0.5f}, {12.0f + mark / 2, 0.0f}, {mark, mark});
    ui_parts::Label(object, "Label", kCentre, {mark / 2 + 6.0f, 0.0f}, {size.x - mark - 36.0f, size.y}, 36, caption);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&check);
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

}  // namespace game::popup_parts
