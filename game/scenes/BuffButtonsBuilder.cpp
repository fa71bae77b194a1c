// The battle's buffs, their buttons and the look of a running buff.
#include "game/scenes/BuffButtonsBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/BuffManager.h"
#include "game/gameplay/UIButtonBuff.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui_parts::Child;
using ui_parts::Label;
using ui_parts::Picture;
using ui_parts::Rect;

struct Offer {
    EventID eventOn;
    const char* label;
    const char* labelKey;
    const char* icon;
};

// Long enough to feel after the advert it costs.
constexpr float kBuffSeconds = 10.0f;
constexpr Offer kOffers[] = {{EventID::OnUIShieldBuff, "SHIELD", "buff_shield", "ui/buff_shield"},
                             {EventID::OnUISpeedBuff, "SPEED", "buff_speed", "ui/buff_speed"}};
constexpr float kButtonSize = 100.0f;
// Below the score, above the partner's head.
constexpr float kFirstButtonY = -410.0f;
constexpr float kButtonStep = -170.0f;

void BuildButton(GameObject& canvas, BattleArt& art, const Offer& offer, float y) {
    GameObject& object = Child(canvas, std::string("Buff ") + offer.label);
    Rect(object, {0.5f, 1.0f}, {0.0f, y}, {kButtonSize, kButtonSize});
    auto& icon = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&icon);
    auto& buff = object.AddComponent<UIButtonBuff>();
    buff.activeByEventId = offer.eventOn;
    buff.btn.Reset(&button);
    buff.iconImage.Reset(&icon);
    buff.ChangeSprite(art.Sprite(offer.icon));

    // While the buff runs the button dims, and a lighter slice shrinking clockwise shows the time left.
    GameObject& overlay = Child(object, "Process");
    Rect(overlay, {0.5f, 0.5f}, {}, {kButtonSize, kButtonSize});
    auto& dim = overlay.AddComponent<engine::Image>();
    dim.SetSprite(art.Sprite(offer.icon));
    dim.SetColor(Color{0.05f, 0.03f, 0.12f, 0.75f});
    auto& fill = Picture(overlay, "Fill", art.Sprite(offer.icon), {0.5f, 0.5f}, {}, {kButtonSize, kButtonSize});
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Radial360);
    fill.SetFillOrigin(engine::Image::Origin360::Top);
    fill.SetFillClockwise(false);
    fill.SetFillAmount(0.0f);
    fill.SetColor(Color{1.0f, 1.0f, 1.0f, 0.8f});
    overlay.SetActive(false);
    buff.processObject.Reset(&overlay);
    buff.processImage.Reset(&fill);

    auto& label = Label(object, "Label", {0.5f, 0.0f}, {0.0f, -22.0f}, {160.0f, 40.0f}, 28, offer.label);
    label.SetColor(Color::FromBytes(255, 230, 150));
    UILocalizedText::Show(label, offer.labelKey, offer.label);
}

}  // namespace

void BuffButtonsBuilder::Build(engine::Scene& scene, GameObject& canvas, BattleArt& art) {
    GameObject& managerObject = scene.CreateGameObject("BuffManager");
    // It listens to its buffs' events from its first activation on, so they are set before.
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<BuffManager>();
    float y = kFirstButtonY;
    for (const Offer& offer : kOffers) {
        BuffItem buff;
        buff.eventOn = offer.eventOn;
        buff.totalTime = kBuffSeconds;
        manager.buffes.push_back(buff);
        BuildButton(canvas, art, offer, y);
        y += kButtonStep;
    }
    managerObject.SetActive(true);
}

}  // namespace game
