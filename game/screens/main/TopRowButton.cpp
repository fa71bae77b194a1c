/*
 * Puts together a 170 by 90 button from a placed box, a rounded face and a translated label. The
 * corner radius follows the height, 90 * 0.4 = 36, and the text is what the label starts with.
 */
#include "game/screens/main/TopRowButton.h"

#include "game/localization/UILocalizedText.h"
#include "game/ui/UiKit.h"

namespace game {

engine::Button& TopRowButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position, engine::Color fill,
                             const std::string& text, const std::string& key) {
    using namespace ui_kit;
    const engine::Vector2 size{170, 90};
    engine::GameObject& object = Box(parent, name, position, size, {1, 1});
    engine::Button& button = ButtonFace(object, Rounded(size, size.y * 0.4f, fill));
    UILocalizedText::AddTo(Label(object, "Text", {}, size, 38, text), key);
    return button;
}

}  // namespace game
