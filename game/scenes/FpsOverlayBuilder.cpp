// The frame counter's objects: four captioned figures on a dark strip that takes no touches.
#include "game/scenes/FpsOverlayBuilder.h"

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "game/quality/FPSDisplay.h"
#include "game/scenes/PopupParts.h"
#include "game/scenes/UiParts.h"

namespace game {

using namespace popup_parts;

GameObject& FpsOverlayBuilder::Build(engine::Transform& parent) {
    GameObject& canvas = CanvasRoot(parent, "FPSCanvas", kSortingOrder);
    const Vector2 cell{90, 70};
    // Four cells of 90 plus a margin of 10 at each end make the strip 380 by 70.
    const Vector2 size{4 * cell.x + 20, cell.y};
    GameObject& strip = ui_parts::Child(canvas, "FPSDisplay");
    // Anchored to the top-left corner but placed by its centre: (200, -41) puts the left edge 10
    // units in and the top edge 6 units down.
    ui_parts::Rect(strip, {0.0f, 1.0f}, {size.x / 2 + 10, -size.y / 2 - 6}, size);
    auto& background = strip.AddComponent<engine::Image>();
    background.SetSprite(Rounded(size, 20.0f, Color::FromBytes(12, 8, 26, 200), Color::clear(), 0.0f));
    background.SetRaycastTarget(false);
    auto& display = strip.AddComponent<FPSDisplay>();
    // Bounds are listed from the highest down, green at 55 to red at 0.
    display.coloring = {{Color::FromBytes(90, 230, 130), 55},
                        {Color::FromBytes(255, 220, 80), 30},
                        {Color::FromBytes(255, 150, 60), 15},
                        {Color::FromBytes(240, 80, 80), 0}};
    const std::array<const char*, 4> captions{"MAX", "AVG", "MIN", "NOW"};
    // Pointers to the display's own reference fields, so the loop can fill them in place. The
    // order must match the captions, or a figure would stand under the wrong heading.
    const std::array<engine::ObjectRef<engine::Text>*, 4> labels{&display.highestFPSLabel, &display.averageFPSLabel,
                                                                 &display.lowestFPSLabel, &display.currentFPSLabel};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The centre of cell i, measured from the strip's middle: the first is -190 + 10 + 45 =
        // -135 and the last is 135.
        const float x = -size.x / 2 + 10 + cell.x * (static_cast<float>(i) + 0.5f);
        ui_parts::Label(strip, std::string(captions[i]) + "Caption", {0.5f, 0.5f}, {x, 18}, {cell.x, 28}, 18, captions[i])
            .SetColor(kFaint);
        labels[i]->Reset(&ui_parts::Label(strip, captions[i], {0.5f, 0.5f}, {x, -10}, {cell.x, 40}, 32, "00"));
    }
    // Switched off once complete; whoever receives the returned object decides when to show it.
    strip.SetActive(false);
    return strip;
}

}  // namespace game
