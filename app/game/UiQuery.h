// What the user interface shows now, as a player sees it: the screens and popups, the buttons.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class Selectable;
}

namespace sdk {
class AdCard;
}

namespace game {

class UiQuery {
public:
    struct ButtonView {
        // A button or a toggle.
        engine::Selectable* button = nullptr;
        // Its label (the first text below it), else its object's name.
        std::string label;
        // Its centre in screen pixels (bottom-left origin), where a pointer clicks it.
        engine::Vector2 centre;
    };

    // The class names of the screens, then the popups, fully shown (UIManager's registries), in
    // the order they registered.
    static std::vector<std::string> ShownElements();
    static bool IsShown(std::string_view className);
    // Whether the splash, the loading screen or a loading toast's blocker is in front of
    // everything, so nothing behind it is shown to the player yet.
    static bool IsCovered();
    // The full-screen advert on screen, taking every press, or null.
    static const sdk::AdCard* AdvertInFront();

    // The interactable buttons and toggles a pointer on their centre would click, top to bottom, left to
    // right. Lays out the canvases first, as drawing would.
    static std::vector<ButtonView> Buttons();
    // The first of Buttons() whose label or object name equals `text` or begins with it and a
    // blank, ignoring case; with `near`, only in the card or panel of a label equal to it.
    static std::optional<ButtonView> Find(const std::string& text, const std::string& near);
};

}  // namespace game
