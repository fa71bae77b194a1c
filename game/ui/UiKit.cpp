/*
 * Builds pieces of user interface in code, the larger helpers made from the smaller ones. Place
 * sets a rectangle, Box and Stretched create a child and place it, and Label, ColourButton and
 * AdBadge put text and images on such a box. Picture and Surface add the same image and differ in
 * whether it takes touches. No state is kept between calls: the object helpers return a reference
 * to what they made or changed.
 */
#include "game/ui/UiKit.h"

#include "engine/graphics/SpriteFactory.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Outline.h"

namespace game::ui_kit {

GameObject& CanvasRoot(engine::Transform& parent, const std::string& name, int sortingOrder) {
    GameObject& canvas = GameObject::Create(name, parent);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    canvas.AddComponent<engine::CanvasScaler>();
    return canvas;
}

engine::RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                             Vector2 size) {
    auto& rect = engine::RectTransform::Of(object);
    // With both anchors at one point, `size` is the object's real size. With the anchors apart, it
    // is added to the span between them.
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

GameObject& Box(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, Vector2 anchor) {
    GameObject& object = GameObject::Create(name, parent.transform());
    Place(object, anchor, anchor, kCentre, centre, size);
    return object;
}

GameObject& Stretched(GameObject& parent, const std::string& name) {
    GameObject& object = GameObject::Create(name, parent.transform());
    // Anchors on opposite corners with no size of its own make the child follow the parent's size
    // exactly.
    Place(object, {0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {}, {});
    return object;
}

engine::Sprite Rounded(Vector2 size, float radius, Color fill, Color rim, float rimWidth) {
    // The size is cut to whole pixels, so 72.9 becomes 72, while the radius keeps its fraction.
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
        static_cast<int>(size.x), static_cast<int>(size.y), radius, {.fill = fill, .outline = rim, .outlineWidth = rimWidth}));
}

engine::Image& Picture(GameObject& object, std::optional<engine::Sprite> sprite, Color tint) {
    engine::Image& image = Surface(object, std::move(sprite), tint);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& Surface(GameObject& object, std::optional<engine::Sprite> sprite, Color tint) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(tint);
    return image;
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, int fontSize,
                    const std::string& text, LabelLook look, Vector2 anchor) {
    GameObject& object = Box(parent, name, centre, size, anchor);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kBoldFont));
    label.SetFontSize(fontSize);
    label.SetAlignment(look.align);
    label.SetColor(look.color);
    label.SetRaycastTarget(false);
    label.SetText(text);
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor(kShade);
    // The same distance on both axes: 2 by default, 3 for kWhiteLabel.
    outline.SetEffectDistance({look.outline, look.outline});
    return label;
}

engine::Button& ButtonFace(GameObject& object, std::optional<engine::Sprite> face, Color tint) {
    // The face has to be a Surface, as a Picture would let the presses through the button.
    engine::Image& image = Surface(object, std::move(face), tint);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

engine::Button& ColourButton(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, Color fill,
                             const std::string& text, int fontSize, const ButtonLook& look) {
    GameObject& object = Box(parent, name, centre, size);
    // The sprite is drawn at the button's own size. A height of 100 with the default roundness of
    // 0.4 gives a radius of 40; 0.5 would round the ends fully.
    engine::Button& button = ButtonFace(object, Rounded(size, size.y * look.roundness, fill, look.rim, look.rimWidth));
    // The label's box is as large as the button. Empty text makes no "Text" child at all, so code
    // that looks for one must allow for that.
    if (!text.empty()) Label(object, "Text", {}, size, fontSize, text, look.label);
    return button;
}

GameObject& AdBadge(GameObject& parent, Vector2 centre) {
    const Vector2 size{72.0f, 44.0f};
    GameObject& badge = Box(parent, "AdIcon", centre, size);
    Picture(badge, Rounded(size, 14.0f, kGold, kShade, 3.0f));
    // Label adds an outline to each text. Here it would have the same dark colour as the letters
    // and only thicken them, so it is switched off.
    Label(badge, "Text", {}, size, 24, "AD", {.color = kShade}).GetComponent<engine::Outline>()->SetEnabled(false);
    return badge;
}

}  // namespace game::ui_kit
