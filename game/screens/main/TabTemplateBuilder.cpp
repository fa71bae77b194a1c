/*
 * Builds one tab in full and then switches it off, so that a tab view can copy it. Both looks,
 * selected and unselected, are stored on the UITabHeader as sprites and colours, and nothing here
 * chooses between them. The objects are made first, the header's references are then pointed at
 * them, and the view gets the finished template last.
 */
#include "game/screens/main/TabTemplateBuilder.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/main/UITabHeader.h"
#include "game/screens/main/UITabView.h"
#include "game/ui/UiKit.h"

#include <optional>

namespace game {

UITabHeader& BuildTabTemplate(UITabView& tabs, engine::GameObject& header, engine::Vector2 size) {
    using namespace ui_kit;
    engine::GameObject& tabObject = Box(header, "TabTemplate", {}, size);
    auto& element = tabObject.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
    auto& tab = tabObject.AddComponent<UITabHeader>();
    // Starts without a sprite; the two faces below are only stored. The same image is the button's
    // target graphic.
    tab._backGround.Reset(&Surface(tabObject, std::nullopt));
    tab._selectedBG = Rounded(size, 40.0f, Color::FromBytes(255, 196, 60), kShade);
    tab._unSelectedBG = Rounded(size, 40.0f, Color::FromBytes(70, 56, 128), kRim);
    auto& button = tabObject.AddComponent<engine::Button>();
    button.SetTargetGraphic(tab._backGround.get());
    tab.button.Reset(&button);
    tab._rect.Reset(&engine::RectTransform::Of(tabObject));
    engine::Text& title = Label(tabObject, "Text", {}, {size.x - 20, size.y}, 36, "");
    tab._tabTitle.Reset(&title);
    // The outline is looked up on the text that Label returns, so this reference depends on Label
    // adding one.
    tab._titleOutLine.Reset(title.GetComponent<engine::Outline>());
    tab._textSelectedColor = kShade;
    tab._textUnSelectedColor = kInk;
    tab._textOutlineSelectedColor = Color::FromBytes(255, 240, 200);
    tab._textOutlineUnSelectedColor = kShade;
    tabObject.SetActive(false);
    tabs.headerTemplate.Reset(&tab);
    return tab;
}

}  // namespace game
