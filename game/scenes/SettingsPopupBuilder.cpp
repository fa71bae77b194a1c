// The settings popup's objects: the settings panel and, stacked under it in debug mode, the
// debug panel, in a column that scrolls when they are taller than the screen; the calibration
// popup above them; the FPS overlay; the gear button.
#include "game/scenes/SettingsPopupBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/AsciiCase.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/data/DataManager.h"
#include "game/data/GameConfigs.h"
#include "game/data/TimingOffsets.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/CalibrationPopupBuilder.h"
#include "game/scenes/DebugPanelBuilder.h"
#include "game/scenes/FpsOverlayBuilder.h"
#include "game/scenes/PopupParts.h"
#include "game/scenes/SettingToggle.h"
#include "game/scenes/UiParts.h"
#include "game/screens/calibration/OffsetStepper.h"
#include "game/ui/UISlider.h"
#include "game/ui/UIToggle.h"

namespace game {

namespace {

using namespace popup_parts;
using ui_parts::Child;
using ui_parts::Label;
using ui_parts::Rect;

const Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kPanel{900, 1010};
constexpr float kTop = kPanel.y / 2;
constexpr float kTrackWidth = 700;
// The preference the shooter-mode switch is kept under.
constexpr std::string_view kShooterModeSetting = "Shooter Mode";

// A whole-number slider from Low (0) to Ultra (3) with the levels' names under its ends and stops.
UISlider& GraphicSlider(GameObject& panel, Vector2 at) {
    const Vector2 size{kTrackWidth, 36};
    GameObject& track = Child(panel, "GraphicSlider");
    Rect(track, kCentre, at, size);
    auto& trackImage = track.AddComponent<engine::Image>();
    trackImage.SetSprite(Rounded(size, size.y / 2, Color::FromBytes(30, 22, 56), kShade, 3.0f));
    GameObject& fill = Stretched(track, "Fill");
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite(Rounded(size, size.y / 2, kGold, kShade, 3.0f));
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage.SetRaycastTarget(false);
    // The slider anchors the handle at the value along the track; it overhangs the track's height.
    GameObject& handle = Child(track, "Handle");
    auto& handleRect = Rect(handle, kCentre, {}, {72, 36});
    auto& knob = handle.AddComponent<engine::Image>();
    knob.SetSprite(engine::SpriteFactory::ToSprite(
        engine::SpriteFactory::Circle(72, {.fill = kInk, .outline = kShade, .outlineWidth = 5.0f})));
    knob.SetRaycastTarget(false);

    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetTargetGraphic(&trackImage);
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(3.0f);
    slider.SetWholeNumbers(true);
    slider.SetFillRect(&engine::RectTransform::Of(fill));
    slider.SetHandleRect(&handleRect);
    auto& stored = track.AddComponent<UISlider>();
    stored.slider.Reset(&slider);
    // The quality manager stores the level under its own key and writes the label.
    stored.autoSaveLoad = false;
    stored.autoUpdateStatus = false;

    const std::array<const char*, 4> names{"LOW", "NORMAL", "HIGH", "ULTRA"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = at.x - kTrackWidth / 2 + kTrackWidth * static_cast<float>(i) / 3.0f;
        engine::Text& stop = Label(panel, std::string(names[i]) + "Stop", kCentre, {x, at.y - 62}, {170, 40}, 26, names[i]);
        stop.SetColor(kFaint);
        // The keys the quality manager shows the level under.
        UILocalizedText::AddTo(stop, "quality_" + engine::ToLowerAscii(names[i]));
    }
    return stored;
}

// The version text; ten taps on it open debug mode. It looks like plain text.
engine::Button& VersionButton(GameObject& panel, UIManager& ui, Vector2 at) {
    const Vector2 size{620, 70};
    GameObject& object = Child(panel, "VersionButton");
    Rect(object, kCentre, at, size);
    auto& hit = object.AddComponent<engine::Image>();
    hit.SetColor(Color(0, 0, 0, 0));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&hit);
    engine::Text& version = Label(object, "Text", kCentre, {}, size, 30, ui.appVerstionDetail());
    version.SetColor(kFaint);
    ui.versionBuildTexts.emplace_back(&version);
    return button;
}

struct OffsetSetting {
    // The row's name; its buttons are this + "Minus" and + "Plus".
    std::string name;
    std::string label;
    std::string labelKey;
    int (*read)();
    void (*write)(int);
};

// The caption on the left; "-", the value and "+" on the right.
void OffsetRow(GameObject& panel, const OffsetSetting& setting, float y) {
    GameObject& row = ui_kit::Box(panel, setting.name, {0, y}, {780, 84});
    UILocalizedText::AddTo(Label(row, "Label", kCentre, {-185, 0}, {410, 84}, 40, setting.label, engine::TextAnchor::MiddleLeft),
                           setting.labelKey);
    auto& stepper = row.AddComponent<OffsetStepper>();
    stepper.minusButton.Reset(&ColourButton(row, setting.name + "Minus", {74, 0}, {84, 84}, kViolet, "-", 56));
    engine::Text& value = Label(row, "Value", kCentre, {211, 0}, {170, 84}, 36, "");
    value.SetColor(kGold);
    stepper.valueText.Reset(&value);
    stepper.plusButton.Reset(&ColourButton(row, setting.name + "Plus", {348, 0}, {84, 84}, kViolet, "+", 56));
    stepper.read = setting.read;
    stepper.write = setting.write;
}

GameObject& SettingsPanel(GameObject& column, QualityManager& quality, UIManager& ui, engine::Button*& versionButton,
                          engine::Button*& calibrateButton) {
    GameObject& panel = PanelBox(column, "SettingsPanel", {}, kPanel);
    engine::Text& title = Label(panel, "Title", kCentre, {0, kTop - 70}, {640, 90}, 66, "SETTINGS");
    title.SetColor(kGold);
    UILocalizedText::AddTo(title, "settings");
    UILocalizedText::AddTo(
        Label(panel, "Graphics", kCentre, {-190, kTop - 190}, {420, 70}, 44, "GRAPHICS", engine::TextAnchor::MiddleLeft), "graphics");
    engine::Text& status =
        Label(panel, "QualityStatus", kCentre, {190, kTop - 190}, {420, 70}, 44, "", engine::TextAnchor::MiddleRight);
    status.SetColor(kGold);
    quality.qualityStatus.Reset(&status);
    quality.graphicSlider.Reset(&GraphicSlider(panel, {0, kTop - 280}));
    // Read by the battle camera when a song starts; off until the player wants it. Stacked, as
    // the longer translations need the whole width on one line.
    const Vector2 toggleSize{560, 84};
    const auto toggleFace = Rounded(toggleSize, 30.0f, Color::white(), kShade, 4.0f);
    SettingToggle(panel, toggleFace,
                  {.name = std::string(GameConfigs::cameraMovingConfig),
                   .label = "CAMERA MOVES",
                   .labelKey = "camera_moving",
                   .onAtFirstLaunch = false,
                   .anchor = kCentre,
                   .position = {0, kTop - 435},
                   .size = toggleSize});
    // The game mode: the next menu backdrop and battle load in the mode it shows.
    engine::Toggle& shooter = SettingToggle(panel, toggleFace,
                                            {.name = std::string(kShooterModeSetting),
                                             .label = "SHOOTER MODE",
                                             .labelKey = "shooter_mode",
                                             .onAtFirstLaunch = false,
                                             .anchor = kCentre,
                                             .position = {0, kTop - 532},
                                             .size = toggleSize});
    if (DataManager::instance) DataManager::instance->shooterModeTonggle.Reset(shooter.GetComponent<UIToggle>());
    OffsetRow(panel, {"AudioOffset", "AUDIO OFFSET", "audio_offset", &TimingOffsets::AudioMs, &TimingOffsets::SetAudioMs},
              kTop - 640);
    OffsetRow(panel, {"VisualOffset", "VISUAL OFFSET", "visual_offset", &TimingOffsets::VisualMs, &TimingOffsets::SetVisualMs},
              kTop - 738);
    calibrateButton = &ColourButton(panel, "CalibrateButton", {0, kTop - 845}, {560, 84}, kViolet, "CALIBRATE", 40);
    UILocalizedText::AddToLabelOf(*calibrateButton, "calibrate");
    versionButton = &VersionButton(panel, ui, {0, -kTop + 62});
    return panel;
}

}  // namespace

PopupSettings& SettingsPopupBuilder::Build(engine::Transform& parent, QualityManager& quality, UIManager& ui) {
    GameObject& canvas = CanvasRoot(parent, "SettingsCanvas", kSortingOrder);
    GameObject& root = Stretched(canvas, "PopupSettings");
    auto& popup = root.AddComponent<PopupSettings>();
    UIAnimation& anim = PopupLayer(root);
    popup.anim.Reset(&anim);

    // The panels stand in a column from the top of the screen, kept at least as tall as it:
    // the settings panel alone is centred in it; in debug mode both are taller than the screen,
    // and the column scrolls from its top.
    GameObject& panels = Stretched(anim.gameObject(), "Panels");
    auto& scroll = panels.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    GameObject& column = GameObject::Create("Column", panels.transform());
    scroll.SetContent(&ui_kit::Place(column, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {}));
    column.AddComponent<engine::LayoutElement>();
    column.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(30.0f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    popup.scroll.Reset(&scroll);
    engine::Button* versionButton = nullptr;
    engine::Button* calibrateButton = nullptr;
    GameObject& settings = SettingsPanel(column, quality, ui, versionButton, calibrateButton);
    popup.closeButton.Reset(&CloseButton(settings, kPanel));

    DebugPanelBuilder::Build(root, column, anim, *versionButton, FpsOverlayBuilder::Build(parent));
    const engine::ObjectRef<PopupCalibration> calibration(&CalibrationPopupBuilder::Build(canvas));
    calibrateButton->onClick().AddListener(&popup, [calibration] {
        if (calibration) calibration->Show();
    });
    return popup;
}

GameObject& SettingsPopupBuilder::BuildButton(GameObject& parent, PopupSettings& popup, Vector2 position) {
    const Vector2 size{100, 80};
    GameObject& object = Child(parent, "SettingsButton");
    Rect(object, {0.0f, 0.0f}, position, size);
    auto& background = object.AddComponent<engine::Image>();
    background.SetSprite(Rounded(size, 30.0f, Color::FromBytes(70, 60, 110), kShade, 4.0f));
    ui_parts::Picture(object, "Gear",
                      engine::SpriteFactory::ToSprite(engine::SpriteFactory::Gear(
                          56, 8, {.fill = Color::FromBytes(120, 200, 255)})),
                      kCentre, {}, {56, 56});
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    const engine::ObjectRef<PopupSettings> target(&popup);
    button.onClick().AddListener(&popup, [target] {
        if (target) target->Show();
    });
    return object;
}

}  // namespace game
