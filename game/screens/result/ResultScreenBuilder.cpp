// The result screen's and the gift popup's objects, positions and pictures.
#include "game/screens/result/ResultScreenBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ShapeStyle.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "game/ads/AdsBannerArea.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/result/ResultArt.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kInk = Color::FromBytes(250, 246, 255);
const Color kShadow = Color::FromBytes(24, 18, 38);
const Color kGold = Color::FromBytes(255, 200, 60);
const Color kPanelFill = Color::FromBytes(46, 34, 82, 245);
const Color kPanelRim = Color::FromBytes(150, 120, 235);

engine::RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

GameObject& Stretched(const std::string& name, engine::Transform& parent) {
    GameObject& object = GameObject::Create(name, parent);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({});
    return object;
}

GameObject& Element(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name, parent);
    Place(object, position, size);
    return object;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size, int fontSize,
                    const std::string& text, Color color = kInk) {
    GameObject& object = Element(name, parent, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kBoldFont));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    label.SetText(text);
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor(kShadow);
    outline.SetEffectDistance({3.0f, 3.0f});
    return label;
}

engine::Sprite Rounded(Vector2 size, float radius, Color fill, Color rim, float rimWidth) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
        static_cast<int>(size.x), static_cast<int>(size.y), radius, {.fill = fill, .outline = rim, .outlineWidth = rimWidth}));
}

engine::Image& Picture(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                       std::optional<engine::Sprite> sprite) {
    auto& image = Element(name, parent, position, size).AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

engine::Button& MakeButton(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                           Color fill, const std::string& text, int fontSize) {
    GameObject& object = Element(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(Rounded(size, size.y * 0.45f, fill, Color::FromBytes(255, 255, 255, 200), 5.0f));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    if (!text.empty()) Label("Text", object.transform(), {}, size, fontSize, text);
    return button;
}

UIAnimation& Animated(GameObject& object, UIAnimation::NavigationType navigation, float timeIn) {
    object.AddComponent<engine::CanvasGroup>();
    auto& anim = object.AddComponent<UIAnimation>();
    anim.navigation = navigation;
    anim.timeAnimationIn = timeIn;
    // Each part is shown by the screen's own steps, where the builder placed it.
    anim.dontPlayWithParent = true;
    anim.startPos = UIAnimation::MovePosition::LocalPosition;
    anim.endPos = UIAnimation::MovePosition::LocalPosition;
    return anim;
}

std::optional<engine::Sprite> Lookup(const ResultScreenBuilder::SpriteLookup& sprite, std::string_view resource) {
    return sprite ? sprite(resource) : std::nullopt;
}

GameObject& RootCanvas(const std::string& name, engine::Transform& parent, int sortingOrder) {
    GameObject& root = GameObject::Create(name, parent);
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    return root;
}

// The score, the new-best badge, the counts per rating and the best combo, on both layouts.
void BuildRunStats(UIGameOver& screen, engine::Transform& parent, const ResultScreenBuilder::SpriteLookup& sprite) {
    UILocalizedText::AddTo(Label("ScoreCaption", parent, {0.0f, 300.0f}, {600.0f, 50.0f}, 36, "SCORE", Color::FromBytes(200, 190, 240)),
                           "score");
    screen.txtScore.Reset(&Label("Score", parent, {0.0f, 235.0f}, {600.0f, 90.0f}, 80, "0"));
    GameObject& badge = Element("NewBest", parent, {330.0f, 250.0f}, {230.0f, 70.0f});
    badge.AddComponent<engine::Image>().SetSprite(
        Rounded({230.0f, 70.0f}, 30.0f, Color::FromBytes(235, 70, 120), Color::FromBytes(255, 220, 235), 4.0f));
    badge.transform().SetLocalRotation(-8.0f);
    UILocalizedText::AddTo(Label("Text", badge.transform(), {}, {230.0f, 70.0f}, 34, "NEW BEST!"), "new_best");
    screen.newBestObject.Reset(&badge);

    struct Count {
        const char* name;
        const char* icon;
        const char* word;
        const char* key;
        Color color;
        engine::ObjectRef<engine::Text> UIGameOver::*label;
    };
    const std::vector<Count> counts{
        {"Sick", "ratings/sick", "SICK", "sick", Color::FromBytes(120, 255, 255), &UIGameOver::txtSick},
        {"Good", "ratings/good", "GOOD", "good", Color::FromBytes(190, 255, 120), &UIGameOver::txtGood},
        {"Bad", "ratings/bad", "BAD", "bad", Color::FromBytes(255, 210, 120), &UIGameOver::txtBad},
        {"Miss", "ratings/shit", "MISS", "miss", Color::FromBytes(200, 190, 230), &UIGameOver::txtMiss},
    };
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Count& c = counts[i];
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        GameObject& cell = Element(std::string(c.name) + "Count", parent, {x, 90.0f}, {200.0f, 150.0f});
        cell.AddComponent<engine::Image>().SetSprite(
            Rounded({200.0f, 150.0f}, 28.0f, Color::FromBytes(30, 22, 58, 230), Color::FromBytes(90, 70, 150), 3.0f));
        if (auto icon = Lookup(sprite, c.icon)) {
            Picture("Icon", cell.transform(), {0.0f, 32.0f}, {150.0f, 62.0f}, std::move(icon)).SetPreserveAspect(true);
        } else {
            UILocalizedText::AddTo(Label("Icon", cell.transform(), {0.0f, 32.0f}, {190.0f, 60.0f}, 40, c.word, c.color), c.key);
        }
        (screen.*c.label).Reset(&Label("Value", cell.transform(), {0.0f, -38.0f}, {190.0f, 60.0f}, 48, "0"));
    }
    UILocalizedText::AddTo(
        Label("ComboCaption", parent, {-90.0f, -30.0f}, {360.0f, 56.0f}, 40, "MAX COMBO", Color::FromBytes(200, 190, 240)),
        "max_combo");
    screen.txtCombo.Reset(&Label("Combo", parent, {150.0f, -30.0f}, {200.0f, 56.0f}, 48, "0"));
}

void BuildRoulette(UIGameOver& screen, engine::Transform& win) {
    // Animations take their element to where it rests, so the offset sits on a child.
    GameObject& animated = Stretched("Roulette", win);
    screen.animRoulette.Reset(&Animated(animated, UIAnimation::NavigationType::None, 0.2f));
    auto& roulette = animated.AddComponent<RouletteController>();
    GameObject& group = Element("Body", animated.transform(), {0.0f, -470.0f}, {960.0f, 640.0f});
    screen.rouletteController.Reset(&roulette);

    const std::vector<Color> colours{Color::FromBytes(235, 80, 120), Color::FromBytes(90, 150, 255),
                                     Color::FromBytes(255, 190, 60),  Color::FromBytes(90, 210, 140),
                                     Color::FromBytes(200, 100, 240), Color::FromBytes(255, 130, 70),
                                     Color::FromBytes(70, 200, 220),  Color::FromBytes(160, 120, 250)};
    constexpr float kWheel = 330.0f;
    const float firstCentre = -roulette.startSpinAngle;
    auto& wheel = Picture("Wheel", group.transform(), {0.0f, 120.0f}, {kWheel, kWheel},
                          engine::SpriteFactory::ToSprite(ResultArt::Wheel(static_cast<int>(kWheel), colours, firstCentre,
                                                                           Color::FromBytes(255, 240, 200))));
    roulette.wheel.Reset(&wheel.transform());
    for (std::size_t i = 0; i < RouletteController::kSectors; ++i) {
        const float degrees = firstCentre - roulette.anglePerItem * static_cast<float>(i);
        const float radians = degrees * 3.14159265f / 180.0f;
        const float r = kWheel * 0.33f;
        auto& value = Label("Sector" + std::to_string(i), wheel.transform(), {-r * std::sin(radians), r * std::cos(radians)},
                            {100.0f, 56.0f}, 40, "x" + std::to_string(roulette.bonusValue[i]));
        value.transform().SetLocalRotation(degrees);
    }
    Picture("Hub", wheel.transform(), {}, {70.0f, 70.0f},
            engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
                70, {.fill = Color::FromBytes(255, 240, 200), .outline = kShadow, .outlineWidth = 4.0f})));
    GameObject& highlight = Element("Highlight", group.transform(), {0.0f, 120.0f}, {kWheel + 30.0f, kWheel + 30.0f});
    highlight.AddComponent<engine::Image>().SetSprite(engine::SpriteFactory::ToSprite(
        engine::SpriteFactory::Ring(static_cast<int>(kWheel + 30.0f), 10.0f, kGold.WithAlpha(0.8f))));
    roulette.highlightEffectObject.Reset(&highlight);
    Picture("Pointer", group.transform(), {0.0f, 120.0f + kWheel / 2.0f + 10.0f}, {70.0f, 70.0f},
            engine::SpriteFactory::ToSprite(engine::SpriteFactory::Arrow(
                70, engine::ArrowDirection::Down, {.fill = kGold, .outline = kShadow, .outlineWidth = 4.0f})));

    engine::Button& multiply =
        MakeButton("MultiplyButton", group.transform(), {0.0f, -150.0f}, {520.0f, 140.0f}, Color::FromBytes(60, 190, 110), "", 0);
    UILocalizedText::AddTo(Label("Text", multiply.transform(), {0.0f, 28.0f}, {500.0f, 60.0f}, 46, "WATCH AD"), "watch_ad");
    screen.txtScaleCoin.Reset(&Label("Coins", multiply.transform(), {0.0f, -30.0f}, {500.0f, 60.0f}, 48, "+0", kGold));
    screen.scaleRewadButton.Reset(&multiply);
    engine::Button& claim =
        MakeButton("ClaimButton", group.transform(), {0.0f, -290.0f}, {380.0f, 96.0f}, Color::FromBytes(110, 90, 170), "", 0);
    screen.txtNoScaleCoin.Reset(&Label("Text", claim.transform(), {}, {370.0f, 90.0f}, 40, "CLAIM +0"));
    screen.noScaleButton.Reset(&claim);
}

void BuildNextSongs(UIGameOver& screen, engine::Transform& win) {
    GameObject& animated = Stretched("NextSongs", win);
    screen.animNextSongs.Reset(&Animated(animated, UIAnimation::NavigationType::None, 0.25f));
    GameObject& panel = Element("Body", animated.transform(), {0.0f, -450.0f}, {960.0f, 560.0f});
    UILocalizedText::AddTo(
        Label("Title", panel.transform(), {0.0f, 240.0f}, {800.0f, 60.0f}, 44, "TRY A NEW SONG", Color::FromBytes(200, 190, 240)),
        "try_new_song");
    for (int i = 0; i < ResultScreenBuilder::kNextSongCards; ++i) {
        GameObject& cardObject = Element("NextSong" + std::to_string(i), panel.transform(),
                                         {0.0f, 130.0f - 140.0f * static_cast<float>(i)}, {880.0f, 124.0f});
        cardObject.AddComponent<engine::Image>().SetSprite(
            Rounded({880.0f, 124.0f}, 36.0f, Color::FromBytes(30, 22, 58, 235), Color::FromBytes(90, 70, 150), 3.0f));
        auto& card = cardObject.AddComponent<NextSongCard>();
        card.txtSongName.Reset(&Label("SongName", cardObject.transform(), {-160.0f, 18.0f}, {520.0f, 56.0f}, 42, ""));
        card.txtBundleName.Reset(
            &Label("BundleName", cardObject.transform(), {-160.0f, -28.0f}, {520.0f, 40.0f}, 28, "", Color::FromBytes(200, 190, 240)));
        card.playWithAdsButton.Reset(&MakeButton("PlayWithAdsButton", cardObject.transform(), {270.0f, 0.0f},
                                                 {300.0f, 92.0f}, Color::FromBytes(60, 190, 110), "UNLOCK", 38));
        UILocalizedText::AddToLabelOf(*card.playWithAdsButton, "unlock");
        screen.nextSongitems.emplace_back(&card);
    }
    screen.winbackButton.Reset(&MakeButton("HomeButton", win, {0.0f, -800.0f}, {360.0f, 110.0f},
                                           Color::FromBytes(230, 80, 110), "HOME", 46));
    UILocalizedText::AddToLabelOf(*screen.winbackButton, "home");
}

}  // namespace

UIGameOver& ResultScreenBuilder::Build(engine::Transform& parent, const SpriteLookup& sprite) {
    GameObject& root = RootCanvas("ResultCanvas", parent, kSortingOrder);
    GameObject& holder = Stretched("UIGameOver", root.transform());
    // The screen and its buttons stay clear of the banner.
    holder.AddComponent<AdsBannerArea>();
    GameObject& screenObject = Stretched("Screen", holder.transform());
    UIAnimation& anim = Animated(screenObject, UIAnimation::NavigationType::Screen, 0.3f);
    screenObject.AddComponent<engine::Image>().SetColor(Color(0.04f, 0.02f, 0.10f, 0.82f));
    engine::Transform& screen = screenObject.transform();

    constexpr Vector2 kPanel{980.0f, 1760.0f};
    auto panelArt = Lookup(sprite, "ui/panel");
    Picture("Panel", screen, {0.0f, -30.0f}, kPanel,
            panelArt ? std::move(panelArt) : Rounded(kPanel, 60.0f, kPanelFill, kPanelRim, 6.0f));

    // The component wakes once its references are set, so it is added inactive and woken last.
    holder.SetActive(false);
    auto& result = holder.AddComponent<UIGameOver>();
    result.anim.Reset(&anim);
    result.txtLevel.Reset(&Label("SongName", screen, {0.0f, 740.0f}, {900.0f, 90.0f}, 68, ""));
    BuildRunStats(result, screen, sprite);

    GameObject& winObject = Stretched("WinLayout", screen);
    result.animWin.Reset(&Animated(winObject, UIAnimation::NavigationType::None, 0.25f));
    engine::Transform& win = winObject.transform();
    UILocalizedText::AddTo(Label("Title", win, {0.0f, 640.0f}, {900.0f, 80.0f}, 60, "SONG CLEARED!", kGold), "song_cleared");
    GameObject& stars = Element("Stars", win, {0.0f, 490.0f}, {600.0f, 160.0f});
    auto& bar = stars.AddComponent<UIStageBarView>();
    bar._stageActiveSprite = engine::SpriteFactory::ToSprite(ResultArt::Star(150, kGold, Color::FromBytes(255, 245, 200)));
    bar._stageDeactiveSprite =
        engine::SpriteFactory::ToSprite(ResultArt::Star(150, Color::FromBytes(70, 58, 110), Color::FromBytes(120, 100, 180)));
    for (int i = 0; i < 3; ++i)
        bar._stageImages.emplace_back(&Picture("Star" + std::to_string(i), stars.transform(),
                                               {-180.0f + 180.0f * static_cast<float>(i), i == 1 ? 14.0f : 0.0f},
                                               {150.0f, 150.0f}, bar._stageDeactiveSprite));
    result.starsRatingView.Reset(&bar);
    result.txt_Accurate.Reset(&Label("Accuracy", win, {0.0f, 380.0f}, {700.0f, 60.0f}, 44, "", Color::FromBytes(255, 170, 80)));
    GameObject& coinRow = Element("CoinsEarned", win, {0.0f, -125.0f}, {500.0f, 90.0f});
    Picture("Coin", coinRow.transform(), {-110.0f, 0.0f}, {76.0f, 76.0f},
            engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
                76, {.fill = kGold, .outline = Color::FromBytes(200, 130, 20), .outlineWidth = 8.0f})));
    result.txtCoin.Reset(&Label("Coins", coinRow.transform(), {50.0f, 0.0f}, {260.0f, 90.0f}, 64, "+0", kGold));
    BuildRoulette(result, win);
    BuildNextSongs(result, win);

    GameObject& loseObject = Stretched("LoseLayout", screen);
    result.animLose.Reset(&Animated(loseObject, UIAnimation::NavigationType::None, 0.25f));
    engine::Transform& lose = loseObject.transform();
    UILocalizedText::AddTo(Label("Title", lose, {0.0f, 600.0f}, {900.0f, 90.0f}, 68, "SONG FAILED", Color::FromBytes(255, 110, 130)),
                           "song_failed");
    UILocalizedText::AddTo(Label("Hint", lose, {0.0f, 480.0f}, {900.0f, 60.0f}, 38, "Keep your health above half to win",
                                 Color::FromBytes(200, 190, 240)),
                           "lose_hint");
    result.restartButton.Reset(&MakeButton("RetryButton", lose, {0.0f, -330.0f}, {460.0f, 140.0f},
                                           Color::FromBytes(60, 190, 110), "RETRY", 54));
    UILocalizedText::AddToLabelOf(*result.restartButton, "retry");
    result.loseBackButton.Reset(&MakeButton("HomeButton", lose, {0.0f, -500.0f}, {360.0f, 110.0f},
                                            Color::FromBytes(230, 80, 110), "HOME", 46));
    UILocalizedText::AddToLabelOf(*result.loseBackButton, "home");

    anim.hideAtStart = true;
    holder.SetActive(true);
    return result;
}

PopupReward& ResultScreenBuilder::BuildPopupReward(engine::Transform& parent, const SpriteLookup& sprite) {
    GameObject& root = RootCanvas("RewardCanvas", parent, kSortingOrder + 10);
    GameObject& holder = Stretched("PopupReward", root.transform());
    GameObject& popupObject = Stretched("Popup", holder.transform());
    UIAnimation& anim = Animated(popupObject, UIAnimation::NavigationType::Popup, 0.25f);
    popupObject.AddComponent<engine::Image>().SetColor(Color(0.04f, 0.02f, 0.10f, 0.75f));

    GameObject& contentObject = Element("Content", popupObject.transform(), {}, {860.0f, 1000.0f});
    UIAnimation& content = Animated(contentObject, UIAnimation::NavigationType::None, 0.25f);
    auto panelArt = Lookup(sprite, "ui/panel");
    contentObject.AddComponent<engine::Image>().SetSprite(
        panelArt ? std::move(panelArt) : Rounded({860.0f, 1000.0f}, 60.0f, kPanelFill, kPanelRim, 6.0f));
    engine::Transform& box = contentObject.transform();

    holder.SetActive(false);
    auto& popup = holder.AddComponent<PopupReward>();
    popup.anim.Reset(&anim);
    popup.contenAnim.Reset(&content);
    popup.titleReward.Reset(&Label("Title", box, {0.0f, 400.0f}, {800.0f, 90.0f}, 64, "", kGold));
    popup.descriptionReward.Reset(&Label("Description", box, {0.0f, 310.0f}, {780.0f, 60.0f}, 38, ""));
    GameObject& gift = Element("Gift", box, {0.0f, 40.0f}, {420.0f, 420.0f});
    gift.AddComponent<engine::Image>().SetSprite(engine::SpriteFactory::ToSprite(
        ResultArt::Star(420, kGold, Color::FromBytes(255, 245, 200))));
    popup.giftTransform.Reset(&gift.transform());
    popup.imageReward.Reset(&Picture("Reward", gift.transform(), {}, {300.0f, 300.0f}, std::nullopt));
    popup.imageReward->SetPreserveAspect(true);
    GameObject& canvas = Element("RewardCanvas", box, {0.0f, 40.0f}, {420.0f, 420.0f});
    popup.rewardCanvas.Reset(&canvas);
    popup.claimButton.Reset(&MakeButton("ClaimButton", box, {0.0f, -340.0f}, {420.0f, 130.0f},
                                        Color::FromBytes(60, 190, 110), "CLAIM", 54));
    UILocalizedText::AddToLabelOf(*popup.claimButton, "claim");
    popup.selectButton.Reset(&MakeButton("SelectButton", box, {0.0f, -340.0f}, {420.0f, 130.0f},
                                         Color::FromBytes(90, 150, 255), "SELECT", 54));
    UILocalizedText::AddToLabelOf(*popup.selectButton, "select");
    popup.coinSpriteDefault = engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        200, {.fill = kGold, .outline = Color::FromBytes(200, 130, 20), .outlineWidth = 16.0f}));
    holder.SetActive(true);
    return popup;
}

}  // namespace game
