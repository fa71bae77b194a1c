// Drawing the stand-in adverts' pieces from generated shapes.
#include "sdk/ads/AdArt.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sdk::ad_art {

using engine::Color;
using engine::GameObject;
using engine::SpriteFactory;
using engine::Vector2;

engine::Texture RoundedGradient(int width, int height, float radius, Color from, Color to) {
    const engine::Texture gradient = SpriteFactory::Gradient(width, height, from, to);
    // Made at the same width and height as the gradient, so that one index means the same pixel in
    // both.
    const engine::Texture shape = SpriteFactory::RoundedRect(width, height, radius);
    std::vector<std::uint8_t> pixels = gradient.pixels();
    // A pixel is four bytes with alpha last, so the loop visits bytes 3, 7, 11 and so on. The
    // colour stays the gradient's and the alpha becomes the shape's, which also replaces any alpha
    // in `from` and `to`.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = shape.pixels()[i];
    return engine::Texture(width, height, std::move(pixels));
}

engine::Sprite Rounded(int width, int height, float radius) {
    return SpriteFactory::ToSprite(SpriteFactory::RoundedRect(width, height, radius));
}

engine::Sprite LaneArrow(int size, int lane) {
    // The lane serves both as the arrow's direction and as the index into kLaneColors, so it must
    // be 0 to 3 and the two orders must agree. The outline grows with the size: 6 for an arrow of
    // 150, 2.24 for one of 56.
    return SpriteFactory::ToSprite(SpriteFactory::Arrow(size, static_cast<engine::ArrowDirection>(lane),
                                                        {.fill = kLaneColors[static_cast<std::size_t>(lane)],
                                                         .outline = kInk,
                                                         .outlineWidth = static_cast<float>(size) / 25.0f}));
}

GameObject& Child(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name, parent.transform());
    auto& rect = engine::RectTransform::Of(object);
    // Both anchors are the same point, so `size` is the child's real size and does not follow the
    // parent's. The pivot is left at its default.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::Image& Picture(GameObject& object, std::optional<engine::Sprite> sprite, Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    // Callers that need the presses turn this back on for the returned image, as the banner's
    // strip and the card's backdrop and close button do.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
                    const std::string& text, Color color, Vector2 anchor, engine::TextAnchor align) {
    GameObject& object = Child(parent, name, anchor, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kBoldFont));
    label.SetFontSize(fontSize);
    // The alignment works inside the box, while `position` still places the box itself.
    // Left-aligned text therefore starts at the box's left edge, not at `position`.
    label.SetAlignment(align);
    label.SetText(text);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace sdk::ad_art
