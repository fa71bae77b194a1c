// The pause popup's objects: a dimmed backdrop, the panel's title and hint, and a row of three buttons.
#include "game/scenes/PausePopupBuilder.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/UiParts.h"
#include "game/screens/popups/UIPopupPause.h"

namespace game {

using namespace ui_parts;

// Builds the popup as a tree: a dimmed root over the whole canvas that carries the animation and
// the popup component, a panel in its centre, and a row of buttons in the panel. HOME and RESTART
// go to the popup component, while RESUME calls the song directly, so the song has to live as long
// as the button can be pressed. The returned animation lets the caller show the panel.
UIAnimation& PausePopupBuilder::Build(GameObject& canvas, BattleArt& art, Song& song) {
    GameObject& root = Child(canvas, "PausePanel");
    auto& rootRect = engine::RectTransform::Of(root);
    rootRect.SetAnchorMin({0.0f, 0.0f});
    rootRect.SetAnchorMax({1.0f, 1.0f});
    rootRect.SetSizeDelta({});
    // Catches the touches meant for the lanes behind.
    root.AddComponent<engine::Image>().SetColor(engine::Color(0.03f, 0.02f, 0.08f, 0.6f));
    auto& anim = root.AddComponent<UIAnimation>();
    auto& popup = root.AddComponent<UIPopupPause>();

    GameObject& panel = Child(root, "Panel");
    Rect(panel, {0.5f, 0.5f}, {0.0f, 60.0f}, {880.0f, 560.0f});
    panel.AddComponent<engine::Image>().SetSprite(art.Sprite("ui/panel"));
    UILocalizedText::AddTo(Label(panel, "Title", {0.5f, 0.5f}, {0.0f, 160.0f}, {800.0f, 140.0f}, 88, "PAUSED"), "paused");
    engine::Text& hint = Label(panel, "Hint", {0.5f, 0.5f}, {0.0f, 40.0f}, {800.0f, 80.0f}, 38, "Return to resume, Escape to quit");
    hint.SetColor(engine::Color::FromBytes(215, 200, 255));
    UILocalizedText::AddTo(hint, "pause_hint");

    GameObject& buttons = Child(panel, "Buttons");
    Rect(buttons, {0.5f, 0.5f}, {0.0f, -140.0f}, {840.0f, 110.0f});
    auto& row = buttons.AddComponent<engine::HorizontalLayoutGroup>();
    // Two gaps of 20 leave 800 of the row's 840 for the three buttons, which keep their own width
    // and are centred as a group.
    row.SetSpacing(20.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // Each TextButton call points this at the new button's label, so a label's text and key have
    // to be set before the next button is made.
    engine::Text* text = nullptr;
    TextButton(buttons, art, "HomeButton", {}, text).onClick().AddListener(&popup, [&popup] { popup.Ins_HomeButtonClicked(); });
    text->SetText("HOME");
    UILocalizedText::AddTo(*text, "home");
    TextButton(buttons, art, "RestartButton", {}, text).onClick().AddListener(&popup, [&popup] {
        popup.Ins_RestartButtonClicked();
    });
    text->SetText("RESTART");
    UILocalizedText::AddTo(*text, "restart");
    engine::Button& resume = TextButton(buttons, art, "ResumeButton", {}, text);
    resume.onClick().AddListener(engine::UIEvent<>::Listener::Bind(&song, &Song::ContinueSong));
    resume.GetComponent<engine::Image>()->SetColor(engine::Color::FromBytes(60, 190, 120));
    text->SetText("RESUME");
    UILocalizedText::AddTo(*text, "resume");
    return anim;
}

}  // namespace game
