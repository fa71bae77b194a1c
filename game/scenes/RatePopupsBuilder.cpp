// The rating request's and the feedback form's objects.
#include "game/scenes/RatePopupsBuilder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameStateListener.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/PopupParts.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using namespace popup_parts;
using ui_parts::Label;

const Vector2 kCentre{0.5f, 0.5f};

// `text` is the wording set at build time; `key` goes to UILocalizedText, which is attached to the
// finished label.
void Title(GameObject& panel, Vector2 at, Vector2 size, const std::string& text, std::string key) {
    engine::Text& title = Label(panel, "Title", kCentre, at, size, 66, text);
    title.SetColor(kGold);
    UILocalizedText::AddTo(title, std::move(key));
}

void Message(GameObject& panel, Vector2 at, Vector2 size, const std::string& text, std::string key) {
    engine::Text& message = Label(panel, "Message", kCentre, at, size, 40, text);
    message.SetColor(kFaint);
    UILocalizedText::AddTo(message, std::move(key));
}

engine::Button& PillButton(GameObject& panel, const std::string& name, Vector2 at, Color fill, const std::string& text,
                           std::string key) {
    engine::Button& button = ColourButton(panel, name, at, {340, 110}, fill, text, 44);
    UILocalizedText::AddToLabelOf(button, std::move(key));
    return button;
}

// Shared by the typed text and the placeholder, so both start at the same spot with the same font
// and size. The insets of 24 and 20 leave 712 x 260 of a 760 x 300 field.
engine::Text& PlainText(GameObject& parent, const std::string& name, const std::string& text, Color color) {
    GameObject& object = Stretched(parent, name);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetOffsetMin({24.0f, 20.0f});
    rect.SetOffsetMax({-24.0f, -20.0f});
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kRegularFont));
    label.SetFontSize(34);
    label.SetAlignment(engine::TextAnchor::UpperLeft);
    label.SetColor(color);
    // Touches pass through the text to the field's background, which is the graphic the input
    // field reacts with.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

// The background, the text and the placeholder are all children or components of one box, and the
// field is pointed at each of them here. Typed text is limited to 300 characters.
engine::InputField& FeedbackField(GameObject& panel, Vector2 at, Vector2 size) {
    GameObject& box = ui_parts::Child(panel, "ContentFeedback");
    ui_parts::Rect(box, kCentre, at, size);
    auto& background = box.AddComponent<engine::Image>();
    background.SetSprite(Rounded(size, 24.0f, Color::FromBytes(14, 10, 30), kRim, 4.0f));
    auto& field = box.AddComponent<engine::InputField>();
    field.SetTargetGraphic(&background);
    field.SetCharacterLimit(300);
    field.SetTextComponent(&PlainText(box, "Text", "", kInk));
    engine::Text& placeholder = PlainText(box, "Placeholder", "Type your message here...", kFaint.WithAlpha(0.6f));
    UILocalizedText::AddTo(placeholder, "feedback_placeholder");
    field.SetPlaceholder(&placeholder);
    return field;
}

// Counts a popup as up in every state but IsHide, so one still animating in or out also blocks the
// offer. An empty list gives false.
bool SomePopupUp() {
    const std::vector<UIAnimation*> popups = UIManager::listPopup();
    return std::any_of(popups.begin(), popups.end(), [](const UIAnimation* popup) { return popup->Status() != UIAnimStatus::IsHide; });
}

}  // namespace

// The store ids are read from `ui` here, once, so they must be set before this call. The panel
// hangs under the animated layer, while PopupRate itself sits on the root above it and reaches the
// animation through `anim`.
PopupRate& RatePopupsBuilder::BuildRate(engine::Transform& parent, const UIManager& ui) {
    GameObject& canvas = CanvasRoot(parent, "RateCanvas", kSortingOrder);
    GameObject& root = Stretched(canvas, "PopupRate");
    auto& popup = root.AddComponent<PopupRate>();
    popup.androidAppId = ui.appIdDROI;
    popup.iphoneAppId = ui.appIdIOS;
    UIAnimation& anim = PopupLayer(root);
    popup.anim.Reset(&anim);

    const Vector2 size{860, 640};
    GameObject& panel = PanelBox(anim.gameObject(), "Panel", {0, 40}, size);
    Title(panel, {0, 220}, {760, 90}, "RATE US", "rate_us");
    Message(panel, {0, 50}, {760, 200}, "Enjoying the duels? Tell other players with a rating in the store!", "rate_message");
    // The two buttons are 340 wide and centred at -190 and 190, so they span -360 to -20 and 20 to
    // 360: a gap of 40, inside the panel's half width of 430.
    popup.submitButton.Reset(&PillButton(panel, "SubmitButton", {-190, -200}, kGreen, "RATE NOW", "rate_now"));
    popup.closeButton.Reset(&PillButton(panel, "CloseButton", {190, -200}, kViolet, "LATER", "later"));
    // The back action may be called after the popup is gone, so it holds an ObjectRef and tests it
    // instead of keeping a bare reference.
    const engine::ObjectRef<PopupRate> self(&popup);
    UIManager::SetBackAction(anim, [self] {
        if (self) self->Hide();
    });
    return popup;
}

// Built like the rating popup, but closed by the corner "X", which takes the same `size` as the
// panel so that it lands in its corner.
PopupFeedback& RatePopupsBuilder::BuildFeedback(engine::Transform& parent) {
    GameObject& canvas = CanvasRoot(parent, "FeedbackCanvas", kSortingOrder);
    GameObject& root = Stretched(canvas, "PopupFeedback");
    auto& popup = root.AddComponent<PopupFeedback>();
    UIAnimation& anim = PopupLayer(root);
    popup.anim.Reset(&anim);

    const Vector2 size{860, 820};
    GameObject& panel = PanelBox(anim.gameObject(), "Panel", {0, 120}, size);
    Title(panel, {0, 320}, {640, 90}, "FEEDBACK", "feedback");
    popup.closeButton.Reset(&CloseButton(panel, size));
    Message(panel, {0, 210}, {760, 100}, "What would make the game better for you?", "feedback_question");
    // Heights are measured from the panel's centre: the question ends at 160, the field spans 130
    // to -170 and SEND begins at -235. A taller field needs the button moved down and the panel
    // enlarged.
    popup.contentFeedback.Reset(&FeedbackField(panel, {0, -20}, {760, 300}));
    popup.submitFeedbackButton.Reset(&PillButton(panel, "SubmitFeedbackButton", {0, -290}, kGreen, "SEND", "send"));
    return popup;
}

// The listener reacts to Idle alone and runs its action after kOfferDelay. It needs no reference
// to the popup, since CheckToShow is static.
void RatePopupsBuilder::BuildTrigger(engine::Transform& parent) {
    auto& listener = engine::GameObject::Create("RateTrigger", parent).AddComponent<GameStateListener>();
    listener.gameStates = {GameState::Idle};
    listener.delayToAction = kOfferDelay;
    listener.onStageChanged = {[] {
        // Tested when the delay has run out rather than on entering Idle, so a popup opened in
        // that half second still holds the offer back. Nothing is queued when it does.
        if (!SomePopupUp()) PopupRate::CheckToShow();
    }};
}

}  // namespace game
