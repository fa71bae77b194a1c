// The shop's objects: a dim over the stage, the preview card, the offers and the grid of skin cards.
#include "game/screens/shop/CharacterShopBuilder.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/main/TabTemplateBuilder.h"
#include "game/screens/main/TopRowButton.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using namespace ui_kit;

// Builds the skin shop as a tree of objects and stores each part the shop works with in a field of
// PopupCharacter. Build creates the canvas and an inactive root, adds the popup and its 1080x1920
// panel, lets Tabs, Preview, Offers and Grid fill that panel from top to bottom, and then switches
// the root on. Positions are offsets from the parent's centre with y upwards, so the blocks' sizes
// and offsets depend on each other. BuildButton comes after Build, since it needs the finished
// shop to open.
const Color kAdvert = Color::FromBytes(200, 80, 160);
const Color kProgress = Color::FromBytes(90, 230, 120);

// Sized for three in a row: 3 * 300 plus two gaps of 36 is 972, within the 1010 wide scroll view
// of Grid.
constexpr Vector2 kCard{300, 360};
constexpr float kTabWidth = 320;
constexpr float kTabHeight = 96;

// The rim grows with the coin, a tenth of its size: 4.4 for a coin of 44. The float divisor keeps
// the fraction.
engine::Sprite CoinSprite(int size) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        size, {.fill = kGold, .outline = Color::FromBytes(200, 130, 20), .outlineWidth = size / 10.0f}));
}

// A skin: its picture, the advert progress or the coin price while locked, its name, and the
// highlight with an "IN USE" tag on the one worn. The card itself is the select button.
UICharacter& CardTemplate(GameObject& parent, const PopupCharacter::SpriteLookup& sprites) {
    // Grid stores the finished card as cardTemplate. Labels made with an empty text get their
    // content later, while fixed words get a localization key here.
    GameObject& object = Box(parent, "CharacterCard", {}, kCard, {0.5f, 1.0f});
    auto& card = object.AddComponent<UICharacter>();
    card.spriteFor = sprites;
    card.selectButton.Reset(&ButtonFace(object, Rounded(kCard, 34, Color::FromBytes(70, 54, 128))));
    // 14 larger than the card in both directions, so the gold rim stands out 7 on each side. Its
    // fill is clear and leaves the card visible.
    GameObject& highlight = Box(object, "Highlight", {}, kCard + Vector2{14, 14});
    Picture(highlight, Rounded(kCard + Vector2{14, 14}, 40, Color::clear(), kGold, 9));
    card.highLightSelector.Reset(&highlight);
    GameObject& thumb = Box(object, "Thumb", {0, 20}, {230, 280});
    card.thumb.Reset(&Picture(thumb, std::nullopt));
    // Skins differ in proportions; this keeps them from being stretched to the 230x280 box.
    card.thumb->SetPreserveAspect(true);
    // Top right corner, from x 33 to 143. The "IN USE" tag ends at x -20 on the left, so the two
    // never overlap.
    card.textLocked.Reset(
        &Label(object, "Progress", {kCard.x / 2 - 62, kCard.y / 2 - 36}, {110, 50}, 34, "", {.color = kProgress}));
    card.nameLabel.Reset(&Label(object, "Name", {0, -kCard.y / 2 + 40}, {kCard.x - 20, 56}, 38, ""));

    // Spans y -110 to -40, just above the name, whose box ends at -112. A taller button or name
    // needs the other one moved.
    GameObject& cash = Box(object, "BuyWithCoins", {0, -kCard.y / 2 + 105}, {200, 70});
    card.buyCashButton.Reset(&ButtonFace(cash, Rounded({200, 70}, 28, Color::FromBytes(235, 170, 40))));
    Picture(Box(cash, "Coin", {-62, 0}, {44, 44}), CoinSprite(44));
    card.priceLabel.Reset(&Label(cash, "Price", {22, 0}, {130, 60}, 34, ""));

    GameObject& inUse = Box(object, "InUse", {-kCard.x / 2 + 70, kCard.y / 2 - 30}, {120, 46});
    card.selectedButton.Reset(&ButtonFace(inUse, Rounded({120, 46}, 18, Color::FromBytes(60, 190, 110))));
    // This button serves as a tag and must not react to a press.
    card.selectedButton->SetInteractable(false);
    UILocalizedText::AddTo(Label(inUse, "Text", {}, {120, 46}, 24, "IN USE"), "in_use");
    return card;
}

void Tabs(GameObject& panel, PopupCharacter& shop) {
    // Two tabs of 320 and the spacing of 24 take 664 of the 680 width. A third title would need a
    // wider header or narrower tabs.
    GameObject& header = Box(panel, "Tabs", {0, 765}, {2 * kTabWidth + 40, kTabHeight + 16});
    GameObject& strip = Stretched(header, "Strip");
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(24);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The tabs keep their own size instead of being stretched over the strip.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& tabs = header.AddComponent<UITabView>();
    tabs._headerContainer.Reset(&strip.transform());

    BuildTabTemplate(tabs, header, {kTabWidth, kTabHeight});
    shop._tabView.Reset(&tabs);
    shop.tabTitles = {"BOYFRIEND", "GIRLFRIEND"};
}

// Right of the stage: the skin looked at, its progress and what can be done with it.
void Preview(GameObject& panel, PopupCharacter& shop) {
    // Two columns: the picture covers x -245 to -25, and the texts and buttons are centred on x
    // 115. A wider picture would run under the name.
    const Vector2 size{520, 440};
    GameObject& card = Box(panel, "Preview", {255, 470}, size);
    Picture(card, Rounded(size, 40, kPanel, kRim, 6));
    GameObject& picture = Box(card, "Picture", {-135, 0}, {220, 370});
    shop.previewImage.Reset(&Picture(picture, std::nullopt));
    shop.previewImage->SetPreserveAspect(true);
    shop.previewName.Reset(&Label(card, "Name", {115, 140}, {270, 70}, 52, "", {.color = kGold}));
    // Made without a caption, because its two lines are separate labels: the title in the upper
    // half and the progress in the lower.
    shop.btnUnlockByAds.Reset(&ColourButton(card, "UnlockByAds", {115, -10}, {260, 140}, kAdvert, "", 34));
    // Two lines high: the advert's name is two words in most languages.
    UILocalizedText::AddTo(Label(shop.btnUnlockByAds->gameObject(), "Title", {0, 32}, {240, 70}, 26, "UNLOCK AD"), "unlock_ad");
    shop.textAdsUnlockPrice.Reset(
        &Label(shop.btnUnlockByAds->gameObject(), "Progress", {0, -36}, {240, 56}, 44, "", {.color = kProgress}));
    // Sits on the same spot as the advert button, so the two are to be shown one at a time.
    shop.btnSelectCurrentPreview.Reset(
        &ColourButton(card, "SelectPreview", {115, -10}, {260, 120}, Color::FromBytes(60, 190, 110), "CHOOSE", 44));
    UILocalizedText::AddToLabelOf(*shop.btnSelectCurrentPreview, "choose");
    UILocalizedText::AddTo(
        Label(card, "Hint", {115, -150}, {280, 50}, 26, "TAP A SKIN", {.color = Color::FromBytes(200, 190, 240)}), "tap_a_skin");
}

// A random locked skin for coins, and coins for an advert.
void Offers(GameObject& panel, PopupCharacter& shop) {
    // The two offers mirror each other around the centre, at x -255 and 255, with 40 between them.
    // They span y 105 to 235, which leaves 15 to the preview above and 15 to the grid below.
    const Vector2 size{470, 130};
    shop.btnUnlockByCash.Reset(&ColourButton(panel, "RandomSkin", {-255, 170}, size, Color::FromBytes(235, 170, 40), "", 36));
    GameObject& random = shop.btnUnlockByCash->gameObject();
    UILocalizedText::AddTo(Label(random, "Title", {0, 26}, {440, 50}, 38, "RANDOM SKIN"), "random_skin");
    Picture(Box(random, "Coin", {-50, -30}, {44, 44}), CoinSprite(44));
    shop.randomPriceLabel.Reset(&Label(random, "Price", {30, -30}, {140, 50}, 36, ""));

    shop.btnWatchAd.Reset(&ColourButton(panel, "FreeCoins", {255, 170}, size, kAdvert, "", 36));
    GameObject& coins = shop.btnWatchAd->gameObject();
    // Right of the advert badge in its corner.
    UILocalizedText::AddTo(Label(coins, "Title", {30, 26}, {400, 50}, 38, "FREE COINS"), "free_coins");
    Picture(Box(coins, "Coin", {-60, -30}, {44, 44}), CoinSprite(44));
    shop.cashByAdsLabel.Reset(&Label(coins, "Amount", {20, -30}, {160, 50}, 36, ""));
    // Half the button's size, moved inwards, puts the badge at {-209, 51}, the top left corner.
    AdBadge(coins, {-size.x / 2 + 26, size.y / 2 - 14});
}

void Grid(GameObject& panel, PopupCharacter& shop, const PopupCharacter::SpriteLookup& sprites) {
    const Vector2 size{1040, 1020};
    GameObject& frame = Box(panel, "Skins", {0, -420}, size);
    Surface(frame, Rounded(size, 44, kPanel, kRim, 6));
    // Inset by 15 on each side, so scrolled cards stay clear of the frame's rim.
    GameObject& view = Box(frame, "ScrollView", {}, size - Vector2{30, 30});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    // Cuts off the rows outside the view: two rows need 750 of its 990 height, a third would
    // already reach 1140.
    view.AddComponent<engine::RectMask2D>();
    GameObject& content = GameObject::Create("Content", view.transform());
    auto& contentRect = engine::RectTransform::Of(content);
    // Anchored along the top edge with its pivot there: as wide as the view and growing downwards.
    // The height starts at zero and has to be set when the cards are laid out.
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0, 0});
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&engine::RectTransform::Of(view));
    shop.scrollRect.Reset(&scroll);
    shop.contentGrid.Reset(&contentRect);
    // Placed on the frame, not in the content, so the template does not scroll with the real
    // cards.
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
    // Switched off while the parts are made, so that PopupCharacter does not start with half of
    // its references unset. The activation at the end must stay after the last of them.
    root.SetActive(false);
    auto& shop = root.AddComponent<PopupCharacter>();
    // Copied, not moved: Grid still needs the lookup for the card template.
    shop.spriteFor = sprites;

    GameObject& shown = Stretched(root, "Popup");
    shown.AddComponent<engine::CanvasGroup>();
    auto& anim = shown.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Popup;
    shop.anim.Reset(&anim);
    // Light enough to see the stage; it still catches the touches meant for the menu behind.
    Surface(shown, std::nullopt, Color(0.03f, 0.02f, 0.08f, 0.35f));

    GameObject& panel = Box(shown, "Panel", {}, {1080, 1920});
    UILocalizedText::AddTo(Label(panel, "Title", {-60, 880}, {800, 90}, 64, "CHARACTERS", {.color = kGold}), "characters");
    GameObject& close = Box(panel, "Close", {470, 880}, {96, 96});
    shop.closeButton.Reset(&ButtonFace(close, Rounded({96, 96}, 38, Color::FromBytes(90, 70, 150))));
    Label(close, "Text", {}, {96, 96}, 46, "X");

    Tabs(panel, shop);
    Preview(panel, shop);
    Offers(panel, shop);
    Grid(panel, shop, sprites);
    root.SetActive(true);
    return shop;
}

GameObject& CharacterShopBuilder::BuildButton(GameObject& parent, PopupCharacter& shop, Vector2 position) {
    engine::Button& button = TopRowButton(parent, "ShopButton", position, Color::FromBytes(90, 150, 255), "SHOP", "shop");
    // The click holds a reference that can be tested, so a press after the shop is destroyed does
    // nothing.
    const engine::ObjectRef<PopupCharacter> target(&shop);
    button.onClick().AddListener(&shop, [target] {
        if (target) target->OnShow();
    });
    return button.gameObject();
}

}  // namespace game
