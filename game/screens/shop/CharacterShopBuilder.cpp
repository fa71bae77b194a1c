// The shop's objects: a dim over the stage, the preview card, the offers and the grid of skin cards.
#include "game/screens/shop/CharacterShopBuilder.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kInk = Color::FromBytes(250, 246, 255);
const Color kShade = Color::FromBytes(24, 18, 38);
const Color kRim = Color::FromBytes(150, 120, 235);
const Color kGold = Color::FromBytes(255, 200, 60);
const Color kPanel = Color::FromBytes(46, 34, 82, 250);
const Color kAdvert = Color::FromBytes(200, 80, 160);
const Color kProgress = Color::FromBytes(90, 230, 120);

constexpr Vector2 kCard{300, 360};
constexpr float kTabWidth = 320;
constexpr float kTabHeight = 96;

// Centred at `centre` from the point of the parent at `anchor`.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
    GameObject& object = GameObject::Create(name, parent.transform());
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return object;
}

GameObject& Stretched(GameObject& parent, const std::string& name) {
    GameObject& object = Box(parent, name, {}, {});
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    return object;
}

engine::Sprite Rounded(Vector2 size, float radius, Color fill, Color rim, float rimWidth) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
        static_cast<int>(size.x), static_cast<int>(size.y), radius, {.fill = fill, .outline = rim, .outlineWidth = rimWidth}));
}

engine::Image& Picture(GameObject& object, std::optional<engine::Sprite> sprite, Color tint = Color::white()) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(tint);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, int fontSize,
                    const std::string& text, Color color = kInk) {
    GameObject& object = Box(parent, name, centre, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kBoldFont));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    label.SetText(text);
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor(kShade);
    outline.SetEffectDistance({2.0f, 2.0f});
    return label;
}

engine::Button& MakeButton(GameObject& object, Vector2 size, Color fill, float radius) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(Rounded(size, radius, fill, kShade, 5.0f));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

engine::Button& TextButton(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, Color fill,
                           const std::string& text, int fontSize) {
    GameObject& object = Box(parent, name, centre, size);
    auto& button = MakeButton(object, size, fill, size.y * 0.4f);
    Label(object, "Text", {}, size, fontSize, text);
    return button;
}

engine::Sprite CoinSprite(int size) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        size, {.fill = kGold, .outline = Color::FromBytes(200, 130, 20), .outlineWidth = size / 10.0f}));
}

// A skin: its picture, the advert progress or the coin price while locked, its name, and the
// highlight with an "IN USE" tag on the one worn. The card itself is the select button.
UICharacter& CardTemplate(GameObject& parent, const PopupCharacter::SpriteLookup& sprites) {
    GameObject& object = Box(parent, "CharacterCard", {}, kCard, {0.5f, 1.0f});
    auto& card = object.AddComponent<UICharacter>();
    card.spriteFor = sprites;
    card.selectButton.Reset(&MakeButton(object, kCard, Color::FromBytes(70, 54, 128), 34));
    GameObject& highlight = Box(object, "Highlight", {}, kCard + Vector2{14, 14});
    Picture(highlight, Rounded(kCard + Vector2{14, 14}, 40, Color::clear(), kGold, 9));
    card.highLightSelector.Reset(&highlight);
    GameObject& thumb = Box(object, "Thumb", {0, 20}, {230, 280});
    card.thumb.Reset(&Picture(thumb, std::nullopt));
    card.thumb->SetPreserveAspect(true);
    card.textLocked.Reset(&Label(object, "Progress", {kCard.x / 2 - 62, kCard.y / 2 - 36}, {110, 50}, 34, "", kProgress));
    card.nameLabel.Reset(&Label(object, "Name", {0, -kCard.y / 2 + 40}, {kCard.x - 20, 56}, 38, ""));

    GameObject& cash = Box(object, "BuyWithCoins", {0, -kCard.y / 2 + 105}, {200, 70});
    card.buyCashButton.Reset(&MakeButton(cash, {200, 70}, Color::FromBytes(235, 170, 40), 28));
    Picture(Box(cash, "Coin", {-62, 0}, {44, 44}), CoinSprite(44));
    card.priceLabel.Reset(&Label(cash, "Price", {22, 0}, {130, 60}, 34, ""));

    GameObject& inUse = Box(object, "InUse", {-kCard.x / 2 + 70, kCard.y / 2 - 30}, {120, 46});
    card.selectedButton.Reset(&MakeButton(inUse, {120, 46}, Color::FromBytes(60, 190, 110), 18));
    card.selectedButton->SetInteractable(false);
    Label(inUse, "Text", {}, {120, 46}, 24, "IN USE");
    return card;
}

void Tabs(GameObject& panel, PopupCharacter& shop) {
    GameObject& header = Box(panel, "Tabs", {0, 765}, {2 * kTabWidth + 40, kTabHeight + 16});
    GameObject& strip = Stretched(header, "Strip");
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(24);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& tabs = header.AddComponent<UITabView>();
    tabs._headerContainer.Reset(&strip.transform());

    GameObject& tabObject = Box(header, "TabTemplate", {}, {kTabWidth, kTabHeight});
    auto& element = tabObject.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(kTabWidth);
    element.SetPreferredHeight(kTabHeight);
    auto& tab = tabObject.AddComponent<UITabHeader>();
    tab._backGround.Reset(&tabObject.AddComponent<engine::Image>());
    tab._selectedBG = Rounded({kTabWidth, kTabHeight}, 38, kGold, kShade, 5);
    tab._unSelectedBG = Rounded({kTabWidth, kTabHeight}, 38, Color::FromBytes(70, 56, 128), kRim, 5);
    auto& button = tabObject.AddComponent<engine::Button>();
    button.SetTargetGraphic(tab._backGround.get());
    tab.button.Reset(&button);
    tab._rect.Reset(&engine::RectTransform::Of(tabObject));
    engine::Text& title = Label(tabObject, "Text", {}, {kTabWidth - 20, kTabHeight}, 36, "");
    tab._tabTitle.Reset(&title);
    tab._titleOutLine.Reset(title.GetComponent<engine::Outline>());
    tab._textSelectedColor = kShade;
    tab._textUnSelectedColor = kInk;
    tab._textOutlineSelectedColor = Color::FromBytes(255, 240, 200);
    tab._textOutlineUnSelectedColor = kShade;
    tabObject.SetActive(false);
    tabs.headerTemplate.Reset(&tab);
    shop._tabView.Reset(&tabs);
    shop.tabTitles = {"BOYFRIEND", "GIRLFRIEND"};
}

// Right of the stage: the skin looked at, its progress and what can be done with it.
void Preview(GameObject& panel, PopupCharacter& shop) {
    const Vector2 size{520, 440};
    GameObject& card = Box(panel, "Preview", {255, 470}, size);
    Picture(card, Rounded(size, 40, kPanel, kRim, 6));
    GameObject& picture = Box(card, "Picture", {-135, 0}, {220, 370});
    shop.previewImage.Reset(&Picture(picture, std::nullopt));
    shop.previewImage->SetPreserveAspect(true);
    shop.previewName.Reset(&Label(card, "Name", {115, 140}, {270, 70}, 52, "", kGold));
    shop.btnUnlockByAds.Reset(&TextButton(card, "UnlockByAds", {115, -10}, {260, 140}, kAdvert, "", 34));
    Label(shop.btnUnlockByAds->gameObject(), "Title", {0, 30}, {240, 50}, 34, "UNLOCK AD");
    shop.textAdsUnlockPrice.Reset(&Label(shop.btnUnlockByAds->gameObject(), "Progress", {0, -28}, {240, 56}, 44, "", kProgress));
    shop.btnSelectCurrentPreview.Reset(
        &TextButton(card, "SelectPreview", {115, -10}, {260, 120}, Color::FromBytes(60, 190, 110), "CHOOSE", 44));
    Label(card, "Hint", {115, -150}, {280, 50}, 26, "TAP A SKIN", Color::FromBytes(200, 190, 240));
}

// A random locked skin for coins, and coins for an advert.
void Offers(GameObject& panel, PopupCharacter& shop) {
    const Vector2 size{470, 130};
    shop.btnUnlockByCash.Reset(&TextButton(panel, "RandomSkin", {-255, 170}, size, Color::FromBytes(235, 170, 40), "", 36));
    GameObject& random = shop.btnUnlockByCash->gameObject();
    Label(random, "Title", {0, 26}, {440, 50}, 38, "RANDOM SKIN");
    Picture(Box(random, "Coin", {-50, -30}, {44, 44}), CoinSprite(44));
    shop.randomPriceLabel.Reset(&Label(random, "Price", {30, -30}, {140, 50}, 36, ""));

    shop.btnWatchAd.Reset(&TextButton(panel, "FreeCoins", {255, 170}, size, kAdvert, "", 36));
    GameObject& coins = shop.btnWatchAd->gameObject();
    Label(coins, "Title", {0, 26}, {440, 50}, 38, "FREE COINS");
    Picture(Box(coins, "Coin", {-60, -30}, {44, 44}), CoinSprite(44));
    shop.cashByAdsLabel.Reset(&Label(coins, "Amount", {20, -30}, {160, 50}, 36, ""));
    GameObject& badge = Box(coins, "AdIcon", {-size.x / 2 + 26, size.y / 2 - 14}, {72, 44});
    Picture(badge, Rounded({72, 44}, 14, kGold, kShade, 3));
    Label(badge, "Text", {}, {72, 44}, 24, "AD", kShade).GetComponent<engine::Outline>()->SetEnabled(false);
}

void Grid(GameObject& panel, PopupCharacter& shop, const PopupCharacter::SpriteLookup& sprites) {
    const Vector2 size{1040, 1020};
    GameObject& frame = Box(panel, "Skins", {0, -420}, size);
    Picture(frame, Rounded(size, 44, kPanel, kRim, 6)).SetRaycastTarget(true);
    GameObject& view = Box(frame, "ScrollView", {}, size - Vector2{30, 30});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    view.AddComponent<engine::RectMask2D>();
    GameObject& content = GameObject::Create("Content", view.transform());
    auto& contentRect = engine::RectTransform::Of(content);
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0, 0});
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&engine::RectTransform::Of(view));
    shop.scrollRect.Reset(&scroll);
    shop.contentGrid.Reset(&contentRect);
    shop.cardTemplate.Reset(&CardTemplate(frame, sprites));
    shop.cardSize = kCard;
    shop.cardGap = {36, 30};
}

}  // namespace

PopupCharacter& CharacterShopBuilder::Build(engine::Transform& parent, PopupCharacter::SpriteLookup sprites) {
    GameObject& canvas = GameObject::Create("CharacterShopCanvas", parent);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    canvas.AddComponent<engine::CanvasScaler>();

    GameObject& root = Stretched(canvas, "PopupCharacter");
    root.SetActive(false);
    auto& shop = root.AddComponent<PopupCharacter>();
    shop.spriteFor = sprites;

    GameObject& shown = Stretched(root, "Popup");
    shown.AddComponent<engine::CanvasGroup>();
    auto& anim = shown.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Popup;
    shop.anim.Reset(&anim);
    // Light enough to see the stage; it still catches the touches meant for the menu behind.
    Picture(shown, std::nullopt, Color(0.03f, 0.02f, 0.08f, 0.35f)).SetRaycastTarget(true);

    GameObject& panel = Box(shown, "Panel", {}, {1080, 1920});
    Label(panel, "Title", {-60, 880}, {800, 90}, 64, "CHARACTERS", kGold);
    GameObject& close = Box(panel, "Close", {470, 880}, {96, 96});
    shop.closeButton.Reset(&MakeButton(close, {96, 96}, Color::FromBytes(90, 70, 150), 38));
    Label(close, "Text", {}, {96, 96}, 46, "X");

    Tabs(panel, shop);
    Preview(panel, shop);
    Offers(panel, shop);
    Grid(panel, shop, sprites);
    root.SetActive(true);
    return shop;
}

GameObject& CharacterShopBuilder::BuildButton(GameObject& parent, PopupCharacter& shop, Vector2 position) {
    const Vector2 size{170, 90};
    GameObject& object = Box(parent, "ShopButton", position, size, {1, 1});
    auto& button = MakeButton(object, size, Color::FromBytes(90, 150, 255), size.y * 0.4f);
    Label(object, "Text", {}, size, 38, "SHOP");
    const engine::ObjectRef<PopupCharacter> target(&shop);
    button.onClick().AddListener(&shop, [target] {
        if (target) target->OnShow();
    });
    return object;
}

}  // namespace game
