// The pieces the screens are built from in code: placed children, rounded sprites, pictures,
// outlined labels and coloured buttons, in the menus' look.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui_kit {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

inline const Color kInk = Color::FromBytes(250, 246, 255);
inline const Color kShade = Color::FromBytes(24, 18, 38);
inline const Color kRim = Color::FromBytes(150, 120, 235);
inline const Color kGold = Color::FromBytes(255, 200, 60);
inline const Color kPanel = Color::FromBytes(46, 34, 82, 250);

inline constexpr Vector2 kCentre{0.5f, 0.5f};

// A canvas of its own under `parent`, laid out for 1080x1920.
GameObject& CanvasRoot(engine::Transform& parent, const std::string& name, int sortingOrder);

engine::RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                             Vector2 size);
// A child centred at `centre` from the point of the parent at `anchor`.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, Vector2 anchor = kCentre);
// A child stretched over its parent.
GameObject& Stretched(GameObject& parent, const std::string& name);

engine::Sprite Rounded(Vector2 size, float radius, Color fill, Color rim = kShade, float rimWidth = 5.0f);
// An image that lets the touches through to what lies under it.
engine::Image& Picture(GameObject& object, std::optional<engine::Sprite> sprite, Color tint = Color::white());
// An image that takes the touches landing on it (a button's face, a panel, a dimmed layer).
engine::Image& Surface(GameObject& object, std::optional<engine::Sprite> sprite, Color tint = Color::white());

struct LabelLook {
    Color color = kInk;
    engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
    float outline = 2.0f;
};
// White with a heavier outline: the popups' and the battle's labels.
inline const LabelLook kWhiteLabel{.color = Color::white(), .outline = 3.0f};
// Bold text with a dark outline, centred at `centre` from the point of the parent at `anchor`; it
// takes no touches.
engine::Text& Label(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, int fontSize,
                    const std::string& text, LabelLook look = {}, Vector2 anchor = kCentre);

// `face` in `tint` on `object`, pressed as a button.
engine::Button& ButtonFace(GameObject& object, std::optional<engine::Sprite> face, Color tint = Color::white());

struct ButtonLook {
    // The corner radius as a share of the height.
    float roundness = 0.4f;
    Color rim = kShade;
    float rimWidth = 5.0f;
    LabelLook label = {};
};
// A rounded button in `fill` centred at `centre` of its parent's centre, with `text` on it when there is any.
engine::Button& ColourButton(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, Color fill,
                             const std::string& text, int fontSize, const ButtonLook& look = {});

// The gold "AD" tag on the corner of a button that shows an advert.
GameObject& AdBadge(GameObject& parent, Vector2 centre);

}  // namespace game::ui_kit
