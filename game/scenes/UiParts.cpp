// The scenes' building blocks on the shared kit, in the battle's look: white outlined text on the panel art.
#include "game/scenes/UiParts.h"

#include "game/ui/UiKit.h"

namespace game::ui_parts {

using engine::Color;

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local) {
    GameObject& child = GameObject::Create(name, parent.transform());
    child.transform().SetLocalPosition(local);
    return child;
}

engine::RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    return ui_kit::Place(object, anchor, anchor, pivot, position, size);
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
                    const std::string& text, engine::TextAnchor align) {
    ui_kit::LabelLook look = ui_kit::kWhiteLabel;
    look.align = align;
    return ui_kit::Label(parent, name, position, size, fontSize, text, look, anchor);
}

engine::Image& Picture(GameObject& parent, const std::string& name, const std::optional<engine::Sprite>& sprite, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    return ui_kit::Picture(ui_kit::Box(parent, name, position, size, anchor), sprite);
}

engine::Button& TextButton(GameObject& parent, BattleArt& art, const std::string& name, Vector2 position, engine::Text*& content) {
    GameObject& object = ui_kit::Box(parent, name, position, {260.0f, 110.0f});
    engine::Button& button = ui_kit::ButtonFace(object, art.Sprite("ui/panel"), Color::FromBytes(120, 90, 200));
    // Small enough that the longest translation of a button's word still fits.
    content = &Label(object, "Text", ui_kit::kCentre, {}, {240.0f, 100.0f}, 40, "");
    return button;
}

}  // namespace game::ui_parts
