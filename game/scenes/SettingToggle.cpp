/*
 * Builds one labelled switch and ties it to its saved preference. A single object carries the
 * background, the engine toggle that shows or hides the mark, and the UIToggle that loads and
 * saves the state. The visuals come first because the toggle points at them, and UIToggle comes
 * last because it points at the toggle.
 */
#include "game/scenes/SettingToggle.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/UiParts.h"
#include "game/ui/UIToggle.h"

namespace game {

engine::Toggle& SettingToggle(engine::GameObject& parent, const std::optional<engine::Sprite>& face, const SettingToggleOptions& setting) {
    using engine::Color;
    using namespace ui_parts;
    engine::GameObject& object = Child(parent, setting.name);
    Rect(object, setting.anchor, setting.position, setting.size);
    auto& background = object.AddComponent<engine::Image>();
    background.SetSprite(face);
    // Tints the caller's face, so a white one shows in exactly this colour.
    background.SetColor(Color::FromBytes(70, 60, 110));
    // The face is dark, so the mark is drawn in its own colour rather than tinted.
    auto& check = Picture(object, "Checkmark",
                          engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
                              56, 56, 12.0f, {.fill = Color::FromBytes(60, 220, 140), .outline = Color::FromBytes(20, 90, 60), .outlineWidth = 4.0f})),
                          {0.0f, 0.5f}, {40.0f, 0.0f}, {56.0f, 56.0f});
    // Narrower than the box and shifted right by 30 to make room for the mark: 560 x 84 gives a
    // label of 490 x 80.
    const engine::Vector2 labelSize{setting.size.x - 70.0f, setting.size.y - 4.0f};
    UILocalizedText::AddTo(Label(object, "Label", {0.5f, 0.5f}, {30.0f, 0.0f}, labelSize, 38, setting.label), setting.labelKey);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&check);
    // Set without notifying and before UIToggle is attached, so the default is not announced as a
    // player's change.
    toggle.SetIsOnWithoutNotify(setting.onAtFirstLaunch);
    auto& stored = object.AddComponent<UIToggle>();
    stored.toggle.Reset(&toggle);
    stored.autoSaveLoad = true;
    return toggle;
}

}  // namespace game
