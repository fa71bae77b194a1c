// The rating request's and the feedback form's objects.
#include "game/scenes/RatePopupsBuilder.h"

#include <string>

#include "engine/render/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/PopupParts.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using namespace popup_parts;
using ui_parts::Label;

const Vector2 kCentre{0.5f, 0.5f};

engine::Text& Message(GameObject& panel, Vector2 at, Vector2 size, const std::string& text) {
    engine::Text& message = Label(panel, "Message", kCentre, at, size, 40, text);
    message.SetColor(kFaint);
    return message;
}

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
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

engine::InputField& FeedbackField(GameObject& panel, Vector2 at, Vector2 size) {
    GameObject& box = ui_parts::Child(panel, "ContentFeedback");
    ui_parts::Rect(box, kCentre, at, size);
    auto& background = box.AddComponent<engine::Image>();
    background.SetSprite(Rounded(size, 24.0f, Color::FromBytes(14, 10, 30), kRim, 4.0f));
    auto& field = box.AddComponent<engine::InputField>();
    field.SetTargetGraphic(&background);
    field.SetCharacterLimit(300);
    field.SetTextComponent(&PlainText(box, "Text", "", kInk));
    field.SetPlaceholder(&PlainText(box, "Placeholder", "Type your message here...", kFaint.WithAlpha(0.6f)));
    return field;
}

}  // namespace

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
    Label(panel, "Title", kCentre, {0, 220}, {760, 90}, 66, "RATE US").SetColor(kGold);
    Message(panel, {0, 50}, {760, 200}, "Enjoying the duels? Tell other players with a rating in the store!");
    popup.submitButton.Reset(&ColourButton(panel, "SubmitButton", {-190, -200}, {340, 110}, kGreen, "RATE NOW", 44));
    popup.closeButton.Reset(&ColourButton(panel, "CloseButton", {190, -200}, {340, 110}, kViolet, "LATER", 44));
    const engine::ObjectRef<PopupRate> self(&popup);
    UIManager::SetBackAction(anim, [self] {
        if (self) self->Hide();
    });
    return popup;
}

PopupFeedback& RatePopupsBuilder::BuildFeedback(engine::Transform& parent) {
    GameObject& canvas = CanvasRoot(parent, "FeedbackCanvas", kSortingOrder);
    GameObject& root = Stretched(canvas, "PopupFeedback");
    auto& popup = root.AddComponent<PopupFeedback>();
    UIAnimation& anim = PopupLayer(root);
    popup.anim.Reset(&anim);

    const Vector2 size{860, 820};
    GameObject& panel = PanelBox(anim.gameObject(), "Panel", {0, 120}, size);
    Label(panel, "Title", kCentre, {0, 320}, {640, 90}, 66, "FEEDBACK").SetColor(kGold);
    popup.closeButton.Reset(&CloseButton(panel, size));
    Message(panel, {0, 210}, {760, 100}, "What would make the game better for you?");
    popup.contentFeedback.Reset(&FeedbackField(panel, {0, -20}, {760, 300}));
    popup.submitFeedbackButton.Reset(&ColourButton(panel, "SubmitFeedbackButton", {0, -290}, {340, 110}, kGreen, "SEND", 44));
    return popup;
}

}  // namespace game
