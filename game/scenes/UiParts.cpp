// The scenes' building blocks, in the game's look: bold outlined text on the panel art.
#include "game/scenes/UiParts.h"

#include "engine/render/FontCache.h"
#include "engine/ui/Outline.h"

namespace game::ui_parts {

using engine::Color;

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local) {
    GameObject& child = GameObject::Create(name, parent.transform());
    child.transform().SetLocalPosition(local);
    return child;
}

engine::RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
                    const std::string& text, engine::TextAnchor align) {
    GameObject& object = Child(parent, name);
    Rect(object, anchor, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kBoldFont));
    label.SetFontSize(fontSize);
    label.SetAlignment(align);
    label.SetText(text);
    label.SetRaycastTarget(false);
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor(Color::FromBytes(24, 18, 38));
    outline.SetEffectDistance({3.0f, 3.0f});
    return label;
}

engine::Image& Picture(GameObject& parent, const std::string& name, const std::optional<engine::Sprite>& sprite, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    GameObject& object = Child(parent, name);
    Rect(object, anchor, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

engine::Button& TextButton(GameObject& parent, BattleArt& art, const std::string& name, Vector2 position, engine::Text*& content) {
    GameObject& object = Child(parent, name);
    Rect(object, {0.5f, 0.5f}, position, {260.0f, 110.0f});
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(art.Sprite("ui/panel"));
    image.SetColor(Color::FromBytes(120, 90, 200));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    content = &Label(object, "Text", {0.5f, 0.5f}, {}, {240.0f, 100.0f}, 48, "");
    return button;
}

}  // namespace game::ui_parts
