// The message box's objects: a panel with a title, a message and a row of up to two buttons.
#include "game/scenes/PopupMesBuilder.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/scenes/UiParts.h"
#include "game/ui/UIAnimation.h"

namespace game {

using namespace ui_parts;

PopupMes& PopupMesBuilder::Build(GameObject& canvas, BattleArt& art) {
    GameObject& box = Child(canvas, "PopupMes");
    // Room for a title of two lines and a message of five, as the update notice takes in some languages.
    Rect(box, {0.5f, 0.5f}, {0.0f, 120.0f}, {760.0f, 660.0f});
    box.AddComponent<engine::Image>().SetSprite(art.Sprite("ui/panel"));
    auto& popup = box.AddComponent<PopupMes>();
    popup.anim.Reset(&box.AddComponent<UIAnimation>());
    popup.title.Reset(&Label(box, "Title", {0.5f, 0.5f}, {0.0f, 230.0f}, {700.0f, 140.0f}, 56, ""));
    popup.message.Reset(&Label(box, "Message", {0.5f, 0.5f}, {0.0f, 45.0f}, {680.0f, 210.0f}, 36, ""));
    popup.message->SetColor(engine::Color::FromBytes(215, 200, 255));
    engine::Text* confirmText = nullptr;
    engine::Text* cancelText = nullptr;
    // A row, so that a box with one button shows it in the middle.
    GameObject& buttons = Child(box, "Buttons");
    Rect(buttons, {0.5f, 0.5f}, {0.0f, -215.0f}, {700.0f, 110.0f});
    auto& row = buttons.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(80.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    popup.confirmButton.Reset(&TextButton(buttons, art, "ConfirmButton", {}, confirmText));
    popup.cancelButton.Reset(&TextButton(buttons, art, "CancelButton", {}, cancelText));
    popup.confirmButtonContent.Reset(confirmText);
    popup.cancelButtonContent.Reset(cancelText);
    return popup;
}

}  // namespace game
