// The stand-in adverts' look: their palette and the drawn pieces the card and the banner are made of.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "engine/render/TextDraw.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace sdk::ad_art {

constexpr engine::Color kInk = engine::Color::FromBytes(24, 16, 44);
constexpr engine::Color kCardColor = engine::Color::FromBytes(44, 28, 80);
constexpr engine::Color kSoftText = engine::Color::FromBytes(215, 200, 255);
constexpr engine::Color kBadge = engine::Color::FromBytes(255, 214, 64);
// The lanes' colours, so the adverts read as this game's.
constexpr std::array<engine::Color, 4> kLaneColors{engine::Color::FromBytes(194, 75, 153), engine::Color::FromBytes(0, 255, 255),
                                                   engine::Color::FromBytes(18, 250, 5), engine::Color::FromBytes(249, 57, 63)};

// A vertical gradient cut to a rounded rectangle.
engine::Texture RoundedGradient(int width, int height, float radius, engine::Color from, engine::Color to);
engine::Sprite Rounded(int width, int height, float radius);
// The arrow of a lane (0 Left .. 3 Right) in its colour, outlined in ink.
engine::Sprite LaneArrow(int size, int lane);

// A child placed by its pivot relative to one anchor point of the parent.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                          engine::Vector2 size);
// An image that lets the pointer through.
engine::Image& Picture(engine::GameObject& object, std::optional<engine::Sprite> sprite, engine::Color color);
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                    int fontSize, const std::string& text, engine::Color color, engine::Vector2 anchor = {0.5f, 0.5f},
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);

}  // namespace sdk::ad_art
