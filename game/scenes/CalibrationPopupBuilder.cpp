/*
 * Lays out the calibration popup as a tree of objects under the canvas and returns it with its
 * references filled in. Build makes the root with the popup component and its audio source, then
 * an animated layer, then the panel inside that layer, with Row and Pad adding the composite
 * parts. No listener is attached here: the popup component just receives references to the
 * buttons, the pad and the texts.
 */
#include "game/scenes/CalibrationPopupBuilder.h"

#include <string>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/ui/Image.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/PopupParts.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using namespace popup_parts;
using ui_parts::Label;

const Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kPanel{900, 1100};
// The panel's upper edge measured from its centre, 550, so kTop minus a distance places a part
// that far below the edge: the title at kTop - 70 sits at y = 480.
constexpr float kTop = kPanel.y / 2;

// A caption on the left and its value, in gold, on the right.
engine::Text& Row(GameObject& panel, const std::string& name, const std::string& caption, const std::string& key, float y) {
    // The two boxes meet without overlapping: the caption spans x from -390 to 90 and the value
    // from 90 to 390. Widening one means narrowing or moving the other.
    UILocalizedText::AddTo(Label(panel, name + "Caption", kCentre, {-150, y}, {480, 80}, 40, caption, engine::TextAnchor::MiddleLeft),
                           key);
    engine::Text& value = Label(panel, name, kCentre, {240, y}, {300, 80}, 44, "", engine::TextAnchor::MiddleRight);
    value.SetColor(kGold);
    return value;
}

TapPad& Pad(GameObject& panel, float y) {
    const Vector2 size{760, 400};
    GameObject& object = ui_kit::Box(panel, "TapPad", {0, y}, size);
    ui_kit::Surface(object, Rounded(size, 60.0f, kViolet, kShade, 5.0f));
    UILocalizedText::AddTo(Label(object, "Text", kCentre, {}, {700, 140}, 96, "TAP"), "tap");
    return object.AddComponent<TapPad>();
}

}  // namespace

PopupCalibration& CalibrationPopupBuilder::Build(GameObject& canvas) {
    GameObject& root = Stretched(canvas, "PopupCalibration");
    auto& popup = root.AddComponent<PopupCalibration>();
    popup.clicks.Reset(&root.AddComponent<engine::AudioSourceComponent>());
    UIAnimation& anim = PopupLayer(root);
    popup.anim.Reset(&anim);

    GameObject& panel = PanelBox(anim.gameObject(), "CalibrationPanel", {}, kPanel);
    engine::Text& title = Label(panel, "Title", kCentre, {0, kTop - 70}, {640, 90}, 66, "CALIBRATION");
    title.SetColor(kGold);
    UILocalizedText::AddTo(title, "calibration");
    popup.closeButton.Reset(&CloseButton(panel, kPanel));
    engine::Text& hint = Label(panel, "Hint", kCentre, {0, kTop - 195}, {780, 130}, 32,
                               "Tap along with the clicks: any key, or the pad. After 8 taps the offset is proposed.");
    hint.SetColor(kFaint);
    UILocalizedText::AddTo(hint, "calibration_hint");
    popup.pad.Reset(&Pad(panel, kTop - 490));
    popup.lastTapText.Reset(&Row(panel, "LastTap", "LAST TAP", "last_tap", kTop - 770));
    popup.tapsText.Reset(&Row(panel, "Taps", "TAPS", "taps", kTop - 860));
    // With kTop at 550 the button's centre is y = -440, so it ends at -495, 55 units above the
    // panel's bottom edge.
    popup.applyButton.Reset(&ColourButton(panel, "ApplyButton", {0, kTop - 990}, {620, 110}, kGreen, "APPLY", 44));
    return popup;
}

}  // namespace game
