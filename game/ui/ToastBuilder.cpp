// The toast's objects and generated art.
#include "game/ui/ToastBuilder.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ShapeStyle.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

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

engine::RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                             Vector2 position, Vector2 size) {
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::RectTransform& Centred(GameObject& object, Vector2 size) {
    return Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
}

engine::Sprite Disc(Color fill, Color rim) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        static_cast<int>(kIconSize), {.fill = fill, .outline = rim, .outlineWidth = 6.0f}));
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 size, int fontSize, engine::TextAnchor align) {
    GameObject& object = GameObject::Create(name, parent.transform());
    Centred(object, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kBoldFont));
    label.SetFontSize(fontSize);
    label.SetAlignment(align);
    label.SetColor(Color::FromBytes(250, 246, 255));
    label.SetRaycastTarget(false);
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor(Color::FromBytes(24, 18, 38));
    outline.SetEffectDistance({2.0f, 2.0f});
    return label;
}

void FixedSize(GameObject& object, Vector2 size) {
    auto& element = object.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
}

}  // namespace

UIToast& ToastBuilder::Build(engine::Transform& parent) {
    GameObject& root = GameObject::Create("ToastCanvas", parent);
    root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<engine::CanvasScaler>();

    GameObject& main = GameObject::Create("UIToast", root.transform());
    auto& mainRect = Place(main, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {});
    auto& toast = main.AddComponent<UIToast>();
    toast.mainTransform.Reset(&mainRect);

    // Under the banner: a dim full-screen catcher of every press while something loads.
    GameObject& blocker = GameObject::Create("Blocker", main.transform());
    Place(blocker, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {});
    blocker.AddComponent<engine::Image>().SetColor(Color(0.03f, 0.02f, 0.08f, 0.55f));
    toast.deActive.Reset(&blocker);

    GameObject& start = GameObject::Create("ContentStartPos", main.transform());
    toast.contentStartPos.Reset(
        &Place(start, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, kBandHeight + kTopMargin}, {0.0f, kBandHeight}));

    GameObject& content = GameObject::Create("Content", main.transform());
    toast.contentTransform.Reset(&Place(content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, kBandHeight}));
    toast.contents.Reset(&content.AddComponent<engine::CanvasGroup>());

    GameObject& panel = GameObject::Create("Panel", content.transform());
    Place(panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kTopMargin}, {kPanelWidth, kPanelHeight});
    auto& panelImage = panel.AddComponent<engine::Image>();
    panelImage.SetSprite(engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
        static_cast<int>(kPanelWidth), static_cast<int>(kPanelHeight), 40.0f,
        {.fill = Color::FromBytes(46, 34, 82, 240), .outline = Color::FromBytes(150, 120, 235), .outlineWidth = 5.0f})));
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetPadding({.left = kPadding, .right = kPadding, .top = 0.0f, .bottom = 0.0f});
    row.SetSpacing(kSpacing);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    toast.layout.Reset(&row);

    GameObject& icon = GameObject::Create("Icon", panel.transform());
    Centred(icon, {kIconSize, kIconSize});
    FixedSize(icon, {kIconSize, kIconSize});
    toast.iconImage.Reset(&icon.AddComponent<engine::Image>());
    toast.iconImage->SetRaycastTarget(false);

    engine::Text& message = Label(panel, "Message", {kTextWidth, kPanelHeight - 20.0f}, 40, engine::TextAnchor::MiddleLeft);
    FixedSize(message.gameObject(), {kTextWidth, kPanelHeight - 20.0f});
    toast.message.Reset(&message);

    GameObject& close = GameObject::Create("CloseButton", panel.transform());
    Centred(close, {kCloseSize, kCloseSize});
    FixedSize(close, {kCloseSize, kCloseSize});
    auto& closeImage = close.AddComponent<engine::Image>();
    closeImage.SetSprite(engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        static_cast<int>(kCloseSize), {.fill = Color::FromBytes(90, 70, 150), .outline = Color::FromBytes(150, 120, 235),
                                       .outlineWidth = 4.0f})));
    auto& button = close.AddComponent<engine::Button>();
    button.SetTargetGraphic(&closeImage);
    Label(close, "Text", {kCloseSize, kCloseSize}, 38, engine::TextAnchor::MiddleCenter).SetText("X");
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
