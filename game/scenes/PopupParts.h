// The menu popups' own pieces on top of the shared ones: a dimmed root shown as a popup, rounded
// panels, coloured buttons and check boxes.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UiKit.h"

namespace game::popup_parts {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui_kit::CanvasRoot;
using ui_kit::kGold;
using ui_kit::kInk;
using ui_kit::kRim;
using ui_kit::kShade;
using ui_kit::Rounded;
using ui_kit::Stretched;

inline const Color kFaint = Color::FromBytes(190, 178, 235);
inline const Color kGreen = Color::FromBytes(60, 190, 110);
inline const Color kViolet = Color::FromBytes(90, 70, 150);

// The animated, dimmed layer under `root` that catches the touches meant for what lies behind.
UIAnimation& PopupLayer(GameObject& root);
// A rounded panel centred at `at` of its parent's centre; it takes the touches that land on it.
GameObject& PanelBox(GameObject& parent, const std::string& name, Vector2 at, Vector2 size);
engine::Button& ColourButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color fill,
                             const std::string& text, int fontSize);
// The popup's close button "X" in the panel's top-right corner.
engine::Button& CloseButton(GameObject& panel, Vector2 panelSize);
// A box with a check mark on its left and `caption` beside it; off.
engine::Toggle& CheckBox(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, const std::string& caption);

}  // namespace game::popup_parts
