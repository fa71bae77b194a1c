// The tab a tab view copies for each of its titles: the main screen's bundles, the shop's sides.
#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

class UITabHeader;
class UITabView;

// Builds the template under `header`, hidden, as `tabs`' header template: a rounded face that
// turns gold when selected, with its title in the middle.
UITabHeader& BuildTabTemplate(UITabView& tabs, engine::GameObject& header, engine::Vector2 size);

}  // namespace game
