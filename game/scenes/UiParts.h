// Building blocks of the scenes' objects: children, rectangles, outlined labels, pictures and text buttons.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/BattleArt.h"

namespace game::ui_parts {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// `local` is relative to the parent, so the child moves along with it.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {});
// The one anchor is used for both corners, so the rectangle keeps `size` instead of stretching
// with its parent.
engine::RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
// Works on a copy of the shared white look, so `align` changes this label alone.
engine::Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
                    const std::string& text, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Image& Picture(GameObject& parent, const std::string& name, const std::optional<engine::Sprite>& sprite, Vector2 anchor,
                       Vector2 position, Vector2 size);
// `content` is an output: it is pointed at the button's label, which starts empty, so the caller
// has to put the word in.
engine::Button& TextButton(GameObject& parent, BattleArt& art, const std::string& name, Vector2 position, engine::Text*& content);

}  // namespace game::ui_parts
