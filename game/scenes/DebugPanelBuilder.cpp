// The debug panel's objects and what its buttons do.
#include "game/scenes/DebugPanelBuilder.h"

#include <string>

#include "engine/render/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/PopupParts.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using namespace popup_parts;
using ui_parts::Label;

const Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kPanel{900, 1060};

// Reads the flag on each call, so the same function gives the button's first caption and its
// caption after a switch.
std::string AutoPlayText() { return std::string("AUTO PLAY ") + (DebugMode::IsAuto ? "ON" : "OFF"); }

// Newest entries on top; the oldest run off the bottom.
engine::Text& LogView(GameObject& panel, DebugMode& debug, Vector2 at, Vector2 size) {
    GameObject& box = ui_parts::Child(panel, "LogPanel");
    ui_parts::Rect(box, kCentre, at, size);
    box.AddComponent<engine::Image>().SetSprite(Rounded(size, 24.0f, Color::FromBytes(14, 10, 30), kShade, 3.0f));
    // Clips the text to the box; without it a long log would be drawn over the rest of the panel
    // and beyond.
    box.AddComponent<engine::RectMask2D>();
    GameObject& object = Stretched(box, "Text");
    auto& rect = engine::RectTransform::Of(object);
    // The stretched text is inset by 18 units on each side, so in the 840 by 560 box it gets 804
    // by 524 and stays off the rounded border.
    rect.SetOffsetMin({18.0f, 18.0f});
    rect.SetOffsetMax({-18.0f, -18.0f});
    auto& text = object.AddComponent<engine::Text>();
    text.SetFont(std::string(engine::FontCache::kRegularFont));
    text.SetFontSize(22);
    text.SetAlignment(engine::TextAnchor::UpperLeft);
    text.SetColor(kInk);
    text.SetRaycastTarget(false);
    // The reference goes to the box and not to the text, so switching it off takes the frame and
    // the log away together.
    debug.logPanel.Reset(&box);
    return text;
}

}  // namespace

// The component and the panel it controls are separate objects on purpose: the panel is switched
// off at the end, while the component under the holder is not affected by that. The steps below
// create each widget and store a reference to it in the component, or attach a listener that calls
// the component.
DebugMode& DebugPanelBuilder::Build(GameObject& holder, GameObject& column, UIAnimation& popup, engine::Button& hiddenButton,
                                    GameObject& fpsOverlay) {
    auto& debug = ui_parts::Child(holder, "DebugMode").AddComponent<DebugMode>();
    debug.buttonDebugModeButton.Reset(&hiddenButton);

    GameObject& panel = PanelBox(column, "DebugPanel", {}, kPanel);
    Label(panel, "Title", kCentre, {-130, 460}, {560, 80}, 52, "DEBUG MODE", engine::TextAnchor::MiddleLeft).SetColor(kGold);
    debug.debugModeToggle.Reset(&CheckBox(panel, "DebugModeToggle", {300, 460}, {200, 80}, "ON"));
    debug.textWinLose.Reset(&Label(panel, "WinLose", kCentre, {0, 370}, {800, 60}, 40, "WS:0  LS:0"));

    engine::Button& autoPlay = ColourButton(panel, "AutoPlayButton", {-210, 260}, {400, 100}, kViolet, AutoPlayText(), 36);
    // ColourButton hands back just the button, so its caption is looked up among the children to
    // be rewritten later.
    const engine::ObjectRef<engine::Text> autoPlayLabel(autoPlay.GetComponentInChildren<engine::Text>());
    // The listeners capture this reference instead of the raw pointer and test it before use,
    // because a callback may still be held by a button or the popup when the component is gone.
    const engine::ObjectRef<DebugMode> self(&debug);
    autoPlay.onClick().AddListener(&debug, [self, autoPlayLabel] {
        if (!self) return;
        // The switch comes first, as the caption is rebuilt from the flag it changes; in the other
        // order the button would show the previous state.
        self->SwitchAutoPlay();
        if (autoPlayLabel) autoPlayLabel->SetText(AutoPlayText());
    });
    ColourButton(panel, "UnlockAllButton", {210, 260}, {400, 100}, kGreen, "UNLOCK ALL", 36).onClick().AddListener(&debug, [self] {
        if (self) self->UnlockAll();
    });

    engine::Toggle& showLog = CheckBox(panel, "ShowLogToggle", {-210, 140}, {400, 90}, "SHOW LOG");
    // Ticks the box without calling its listeners, so the starting state is set up silently before
    // the debug component receives the toggle.
    showLog.SetIsOnWithoutNotify(true);
    debug.showLogPanelToggle.Reset(&showLog);
    debug.sendDebugButton.Reset(&ColourButton(panel, "SendLogButton", {210, 140}, {400, 100}, kViolet, "SEND LOG", 36));
    debug.textLog.Reset(&LogView(panel, debug, {0, -210}, {840, 560}));

    // Appended to the popup's list, so callbacks already there stay in place. Building twice for
    // one popup would add a second refresh.
    popup.OnStart.push_back([self] {
        if (self) self->UpdateWinLose();
    });
    panel.SetActive(false);
    // The panel and the frame counter form one group, though they live in different parts of the
    // hierarchy, so the component can show or hide them together.
    debug.debugGroup = {engine::ObjectRef<GameObject>(&panel), engine::ObjectRef<GameObject>(&fpsOverlay)};
    return debug;
}

}  // namespace game
