// The toast's objects and generated art.
#include "game/ui/ToastBuilder.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ShapeStyle.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/LayoutElement.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui_kit::Box;
using ui_kit::Place;
using ui_kit::Stretched;

constexpr float kPanelWidth = 940.0f;
constexpr float kPanelHeight = 150.0f;
constexpr float kIconSize = 92.0f;
constexpr float kCloseSize = 76.0f;
constexpr float kPadding = 34.0f;
constexpr float kSpacing = 26.0f;
constexpr float kTextWidth = kPanelWidth - 2 * kPadding - kIconSize - kCloseSize - 2 * kSpacing;
// The banner's band at the top of the screen, and how far above it it waits.
constexpr float kBandHeight = 220.0f;
constexpr float kTopMargin = 48.0f;

engine::Sprite Disc(Color fill, Color rim) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        static_cast<int>(kIconSize), {.fill = fill, .outline = rim, .outlineWidth = 6.0f}));
}

void FixedSize(GameObject& object, Vector2 size) {
    auto& element = object.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
}

}  // namespace

UIToast& ToastBuilder::Build(engine::Transform& parent) {
    GameObject& root = ui_kit::CanvasRoot(parent, "ToastCanvas", kSortingOrder);

    GameObject& main = Stretched(root, "UIToast");
    auto& toast = main.AddComponent<UIToast>();
    toast.mainTransform.Reset(&engine::RectTransform::Of(main));

    // Under the banner: a dim full-screen catcher of every press while something loads.
    GameObject& blocker = Stretched(main, "Blocker");
    ui_kit::Surface(blocker, std::nullopt, Color(0.03f, 0.02f, 0.08f, 0.55f));
    toast.deActive.Reset(&blocker);

    GameObject& start = GameObject::Create("ContentStartPos", main.transform());
    toast.contentStartPos.Reset(
        &Place(start, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, kBandHeight + kTopMargin}, {0.0f, kBandHeight}));

    GameObject& content = GameObject::Create("Content", main.transform());
    toast.contentTransform.Reset(&Place(content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, kBandHeight}));
    toast.contents.Reset(&content.AddComponent<engine::CanvasGroup>());

    GameObject& panel = GameObject::Create("Panel", content.transform());
    Place(panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kTopMargin}, {kPanelWidth, kPanelHeight});
    ui_kit::Surface(panel, ui_kit::Rounded({kPanelWidth, kPanelHeight}, 40.0f, Color::FromBytes(46, 34, 82, 240), ui_kit::kRim));
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetPadding({.left = kPadding, .right = kPadding, .top = 0.0f, .bottom = 0.0f});
    row.SetSpacing(kSpacing);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    toast.layout.Reset(&row);

    GameObject& icon = Box(panel, "Icon", {}, {kIconSize, kIconSize});
    FixedSize(icon, {kIconSize, kIconSize});
    toast.iconImage.Reset(&ui_kit::Picture(icon, std::nullopt));

    const Vector2 messageSize{kTextWidth, kPanelHeight - 20.0f};
    engine::Text& message = ui_kit::Label(panel, "Message", {}, messageSize, 40, "", {.align = engine::TextAnchor::MiddleLeft});
    FixedSize(message.gameObject(), messageSize);
    toast.message.Reset(&message);

    GameObject& close = Box(panel, "CloseButton", {}, {kCloseSize, kCloseSize});
    FixedSize(close, {kCloseSize, kCloseSize});
    const engine::Sprite closeFace = engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        static_cast<int>(kCloseSize), {.fill = Color::FromBytes(90, 70, 150), .outline = ui_kit::kRim, .outlineWidth = 4.0f}));
    auto& button = ui_kit::ButtonFace(close, closeFace);
    ui_kit::Label(close, "Text", {}, {kCloseSize, kCloseSize}, 38, "X");
    toast.closeButton.Reset(&button);

    toast.iconNotification = Disc(Color::FromBytes(70, 160, 255), Color::FromBytes(200, 230, 255));
    toast.iconError = Disc(Color::FromBytes(235, 70, 90), Color::FromBytes(255, 200, 205));
    toast.iconUnlock = Disc(Color::FromBytes(255, 196, 60), Color::FromBytes(255, 240, 190));
    toast.iconTip = Disc(Color::FromBytes(90, 210, 140), Color::FromBytes(210, 255, 225));
    toast.iconLoading = engine::SpriteFactory::ToSprite(
        engine::SpriteFactory::Ring(static_cast<int>(kIconSize), 12.0f, Color::FromBytes(200, 190, 255)));
    return toast;
}

}  // namespace game
