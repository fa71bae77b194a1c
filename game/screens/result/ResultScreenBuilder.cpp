// The result screen's and the gift popup's objects, positions and pictures.
#include "game/screens/result/ResultScreenBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ShapeStyle.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsBannerArea.h"
#include "game/localization/UILocalizedText.h"
#include "game/gameplay/HitErrorSummary.h"
#include "game/gameplay/Player.h"
#include "game/screens/result/ResultArt.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using namespace ui_kit;

const Color kPanelFill = Color::FromBytes(46, 34, 82, 245);
const Color kCellFill = Color::FromBytes(30, 22, 58, 230);
const Color kCellRim = Color::FromBytes(90, 70, 150);
const Color kSoft = Color::FromBytes(200, 190, 240);
const Color kSick = Color::FromBytes(120, 255, 255);
const Color kGood = Color::FromBytes(190, 255, 120);
const Color kBad = Color::FromBytes(255, 210, 120);
const Color kEarly = Color::FromBytes(120, 200, 255);
const Color kLate = Color::FromBytes(255, 170, 80);

// The result's labels carry a heavier outline than the menus'.
LabelLook Look(Color color = kInk) { return {.color = color, .outline = 3.0f}; }

const ButtonLook kButton{.roundness = 0.45f, .rim = Color::FromBytes(255, 255, 255, 200), .label = Look()};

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

// The score, the new-best badge, the counts per rating and the best combo, on both layouts.
void BuildRunStats(UIGameOver& screen, GameObject& parent, const ResultScreenBuilder::SpriteLookup& sprite) {
    UILocalizedText::AddTo(
        Label(parent, "ScoreCaption", {0.0f, 455.0f}, {600.0f, 40.0f}, 30, "SCORE", Look(kSoft)), "score");
    screen.txtScore.Reset(&Label(parent, "Score", {0.0f, 400.0f}, {600.0f, 80.0f}, 70, "0", Look()));
    GameObject& badge = Box(parent, "NewBest", {330.0f, 410.0f}, {220.0f, 64.0f});
    badge.AddComponent<engine::Image>().SetSprite(
        Rounded({220.0f, 64.0f}, 28.0f, Color::FromBytes(235, 70, 120), Color::FromBytes(255, 220, 235), 4.0f));
    badge.transform().SetLocalRotation(-8.0f);
    UILocalizedText::AddTo(Label(badge, "Text", {}, {220.0f, 64.0f}, 32, "NEW BEST!", Look()), "new_best");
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
        {"Sick", "ratings/sick", "SICK", "sick", kSick, &UIGameOver::txtSick},
        {"Good", "ratings/good", "GOOD", "good", kGood, &UIGameOver::txtGood},
        {"Bad", "ratings/bad", "BAD", "bad", kBad, &UIGameOver::txtBad},
        {"Miss", "ratings/shit", "MISS", "miss", Color::FromBytes(200, 190, 230), &UIGameOver::txtMiss},
    };
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Count& c = counts[i];
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        GameObject& cell = Box(parent, std::string(c.name) + "Count", {x, 285.0f}, {200.0f, 116.0f});
        cell.AddComponent<engine::Image>().SetSprite(Rounded({200.0f, 116.0f}, 26.0f, kCellFill, kCellRim, 3.0f));
        if (auto icon = Lookup(sprite, c.icon)) {
            Picture(Box(cell, "Icon", {0.0f, 24.0f}, {140.0f, 50.0f}), std::move(icon)).SetPreserveAspect(true);
        } else {
            UILocalizedText::AddTo(Label(cell, "Icon", {0.0f, 24.0f}, {190.0f, 50.0f}, 36, c.word, Look(c.color)), c.key);
        }
        (screen.*c.label).Reset(&Label(cell, "Value", {0.0f, -28.0f}, {190.0f, 52.0f}, 44, "0", Look()));
    }
    UILocalizedText::AddTo(Label(parent, "ComboCaption", {-90.0f, 192.0f}, {360.0f, 50.0f}, 36, "MAX COMBO", Look(kSoft)),
                           "max_combo");
    screen.txtCombo.Reset(&Label(parent, "Combo", {150.0f, 192.0f}, {200.0f, 50.0f}, 44, "0", Look()));
}

// A bar a bin from early to late over a track, the Sick window behind them and the line at
// zero in front; the counts above, the advice and its apply button below.
void BuildHitErrors(UIGameOver& screen, GameObject& parent) {
    constexpr Vector2 kBlock{940.0f, 236.0f};
    GameObject& block = Box(parent, "HitErrors", {0.0f, -40.0f}, kBlock);
    Picture(block, Rounded(kBlock, 28.0f, kCellFill, kCellRim, 3.0f));
    auto& histogram = block.AddComponent<HitErrorHistogram>();

    histogram.txtEarly.Reset(&Label(block, "Early", {-310.0f, 84.0f}, {300.0f, 40.0f}, 30, "", Look(kEarly)));
    histogram.txtMean.Reset(&Label(block, "Mean", {0.0f, 84.0f}, {360.0f, 40.0f}, 34, "", Look()));
    histogram.txtLate.Reset(&Label(block, "Late", {310.0f, 84.0f}, {300.0f, 40.0f}, 30, "", Look(kLate)));

    constexpr float kPitch = 40.0f;
    constexpr float kWidth = kPitch * HitErrorSummary::kBins;
    constexpr Vector2 kArea{kWidth, 86.0f};
    GameObject& area = Box(block, "Bars", {0.0f, 12.0f}, kArea);
    const float msToX = kWidth / (2.0f * HitErrorSummary::kRangeMs);
    const float sickMs = 0.3f * Player::safeZoneOffset;
    Picture(Box(area, "SickWindow", {}, {2.0f * sickMs * msToX, kArea.y}), std::nullopt, kSick.WithAlpha(0.12f));
    for (int bin = 0; bin < HitErrorSummary::kBins; ++bin) {
        const float centreMs = HitErrorSummary::BinCentreMs(bin);
        const Vector2 at{centreMs * msToX, 0.0f};
        const Vector2 size{kPitch - 12.0f, kArea.y};
        Picture(Box(area, "Track" + std::to_string(bin), at, size), std::nullopt, kInk.WithAlpha(0.06f));
        // The edge bins also hold every hit beyond the range.
        const bool edge = bin == 0 || bin == HitErrorSummary::kBins - 1;
        const Color colour = edge ? kBad : std::fabs(centreMs) < sickMs ? kSick : kGood;
        auto& bar = Picture(Box(area, "Bar" + std::to_string(bin), at, size), std::nullopt, colour);
        bar.SetType(engine::Image::Type::Filled);
        bar.SetFillMethod(engine::Image::FillMethod::Vertical);
        bar.SetFillOrigin(engine::Image::OriginVertical::Bottom);
        bar.SetFillAmount(0.0f);
        histogram.bars.emplace_back(&bar);
    }
    Picture(Box(area, "Zero", {}, {4.0f, kArea.y + 14.0f}), std::nullopt, kInk.WithAlpha(0.85f));
    const LabelLook tick = {.color = kSoft, .outline = 2.0f};
    for (const int bin : {0, HitErrorSummary::kBins / 2, HitErrorSummary::kBins - 1}) {
        const float ms = HitErrorSummary::BinCentreMs(bin);
        Label(block, "Tick" + std::to_string(bin), {ms * msToX, -44.0f}, {140.0f, 22.0f}, 22,
              HitErrorHistogram::SignedMs(static_cast<int>(ms)) + " ms", tick);
    }

    histogram.txtAdvice.Reset(&Label(block, "Advice", {-115.0f, -86.0f}, {670.0f, 46.0f}, 26, "", Look(kSoft)));
    histogram.applyButton.Reset(&ColourButton(block, "ApplyButton", {345.0f, -86.0f}, {210.0f, 46.0f},
                                              Color::FromBytes(90, 150, 255), "APPLY", 24, kButton));
    UILocalizedText::AddToLabelOf(*histogram.applyButton, "timing_apply");
    screen.hitErrorHistogram.Reset(&histogram);
}

void BuildRoulette(UIGameOver& screen, GameObject& win) {
    // Animations take their element to where it rests, so the offset sits on a child.
    GameObject& animated = Stretched(win, "Roulette");
    screen.animRoulette.Reset(&Animated(animated, UIAnimation::NavigationType::None, 0.2f));
    auto& roulette = animated.AddComponent<RouletteController>();
    GameObject& group = Box(animated, "Body", {0.0f, -490.0f}, {960.0f, 640.0f});
    screen.rouletteController.Reset(&roulette);

    const std::vector<Color> colours{Color::FromBytes(235, 80, 120), Color::FromBytes(90, 150, 255),
                                     Color::FromBytes(255, 190, 60),  Color::FromBytes(90, 210, 140),
                                     Color::FromBytes(200, 100, 240), Color::FromBytes(255, 130, 70),
                                     Color::FromBytes(70, 200, 220),  Color::FromBytes(160, 120, 250)};
    constexpr float kWheel = 300.0f;
    const float firstCentre = -roulette.startSpinAngle;
    auto& wheel = Picture(Box(group, "Wheel", {0.0f, 120.0f}, {kWheel, kWheel}),
                          engine::SpriteFactory::ToSprite(
                              ResultArt::Wheel(static_cast<int>(kWheel), colours, firstCentre, Color::FromBytes(255, 240, 200))));
    roulette.wheel.Reset(&wheel.transform());
    for (std::size_t i = 0; i < RouletteController::kSectors; ++i) {
        const float degrees = firstCentre - roulette.anglePerItem * static_cast<float>(i);
        const float radians = degrees * 3.14159265f / 180.0f;
        const float r = kWheel * 0.33f;
        auto& value = Label(wheel.gameObject(), "Sector" + std::to_string(i), {-r * std::sin(radians), r * std::cos(radians)},
                            {100.0f, 56.0f}, 40, "x" + std::to_string(roulette.bonusValue[i]), Look());
        value.transform().SetLocalRotation(degrees);
    }
    Picture(Box(wheel.gameObject(), "Hub", {}, {70.0f, 70.0f}),
            engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
                70, {.fill = Color::FromBytes(255, 240, 200), .outline = kShade, .outlineWidth = 4.0f})));
    GameObject& highlight = Box(group, "Highlight", {0.0f, 120.0f}, {kWheel + 30.0f, kWheel + 30.0f});
    highlight.AddComponent<engine::Image>().SetSprite(engine::SpriteFactory::ToSprite(
        engine::SpriteFactory::Ring(static_cast<int>(kWheel + 30.0f), 10.0f, kGold.WithAlpha(0.8f))));
    roulette.highlightEffectObject.Reset(&highlight);
    Picture(Box(group, "Pointer", {0.0f, 120.0f + kWheel / 2.0f + 10.0f}, {70.0f, 70.0f}),
            engine::SpriteFactory::ToSprite(engine::SpriteFactory::Arrow(
                70, engine::ArrowDirection::Down, {.fill = kGold, .outline = kShade, .outlineWidth = 4.0f})));

    engine::Button& multiply =
        ColourButton(group, "MultiplyButton", {0.0f, -150.0f}, {520.0f, 140.0f}, Color::FromBytes(60, 190, 110), "", 0, kButton);
    UILocalizedText::AddTo(Label(multiply.gameObject(), "Text", {0.0f, 28.0f}, {500.0f, 60.0f}, 46, "WATCH AD", Look()),
                           "watch_ad");
    screen.txtScaleCoin.Reset(&Label(multiply.gameObject(), "Coins", {0.0f, -30.0f}, {500.0f, 60.0f}, 48, "+0", Look(kGold)));
    screen.scaleRewadButton.Reset(&multiply);
    engine::Button& claim =
        ColourButton(group, "ClaimButton", {0.0f, -290.0f}, {380.0f, 96.0f}, Color::FromBytes(110, 90, 170), "", 0, kButton);
    screen.txtNoScaleCoin.Reset(&Label(claim.gameObject(), "Text", {}, {370.0f, 90.0f}, 40, "CLAIM +0", Look()));
    screen.noScaleButton.Reset(&claim);
}

void BuildNextSongs(UIGameOver& screen, GameObject& win) {
    GameObject& animated = Stretched(win, "NextSongs");
    screen.animNextSongs.Reset(&Animated(animated, UIAnimation::NavigationType::None, 0.25f));
    GameObject& panel = Box(animated, "Body", {0.0f, -470.0f}, {960.0f, 560.0f});
    UILocalizedText::AddTo(Label(panel, "Title", {0.0f, 240.0f}, {800.0f, 60.0f}, 44, "TRY A NEW SONG", Look(kSoft)),
                           "try_new_song");
    for (int i = 0; i < ResultScreenBuilder::kNextSongCards; ++i) {
        GameObject& cardObject =
            Box(panel, "NextSong" + std::to_string(i), {0.0f, 130.0f - 140.0f * static_cast<float>(i)}, {880.0f, 124.0f});
        cardObject.AddComponent<engine::Image>().SetSprite(
            Rounded({880.0f, 124.0f}, 36.0f, kCellFill, kCellRim, 3.0f));
        auto& card = cardObject.AddComponent<NextSongCard>();
        card.txtSongName.Reset(&Label(cardObject, "SongName", {-160.0f, 18.0f}, {520.0f, 56.0f}, 42, "", Look()));
        card.txtBundleName.Reset(
            &Label(cardObject, "BundleName", {-160.0f, -28.0f}, {520.0f, 40.0f}, 28, "", Look(kSoft)));
        card.playWithAdsButton.Reset(&ColourButton(cardObject, "PlayWithAdsButton", {270.0f, 0.0f}, {300.0f, 92.0f},
                                                   Color::FromBytes(60, 190, 110), "UNLOCK", 38, kButton));
        UILocalizedText::AddToLabelOf(*card.playWithAdsButton, "unlock");
        screen.nextSongitems.emplace_back(&card);
    }
    screen.winbackButton.Reset(
        &ColourButton(win, "HomeButton", {0.0f, -800.0f}, {360.0f, 110.0f}, Color::FromBytes(230, 80, 110), "HOME", 46, kButton));
    UILocalizedText::AddToLabelOf(*screen.winbackButton, "home");
}

}  // namespace

UIGameOver& ResultScreenBuilder::Build(engine::Transform& parent, const SpriteLookup& sprite) {
    GameObject& root = CanvasRoot(parent, "ResultCanvas", kSortingOrder);
    GameObject& holder = Stretched(root, "UIGameOver");
    // The screen and its buttons stay clear of the banner.
    holder.AddComponent<AdsBannerArea>();
    GameObject& screen = Stretched(holder, "Screen");
    UIAnimation& anim = Animated(screen, UIAnimation::NavigationType::Screen, 0.3f);
    screen.AddComponent<engine::Image>().SetColor(Color(0.04f, 0.02f, 0.10f, 0.82f));

    constexpr Vector2 kPanel{980.0f, 1760.0f};
    auto panelArt = Lookup(sprite, "ui/panel");
    Picture(Box(screen, "Panel", {0.0f, -30.0f}, kPanel),
            panelArt ? std::move(panelArt) : Rounded(kPanel, 60.0f, kPanelFill, kRim, 6.0f));

    // The component wakes once its references are set, so it is added inactive and woken last.
    holder.SetActive(false);
    auto& result = holder.AddComponent<UIGameOver>();
    result.anim.Reset(&anim);
    result.txtLevel.Reset(&Label(screen, "SongName", {0.0f, 775.0f}, {900.0f, 80.0f}, 60, "", Look()));
    BuildRunStats(result, screen, sprite);
    BuildHitErrors(result, screen);

    GameObject& win = Stretched(screen, "WinLayout");
    result.animWin.Reset(&Animated(win, UIAnimation::NavigationType::None, 0.25f));
    UILocalizedText::AddTo(Label(win, "Title", {0.0f, 700.0f}, {900.0f, 70.0f}, 54, "SONG CLEARED!", Look(kGold)),
                           "song_cleared");
    constexpr float kStar = 120.0f;
    GameObject& stars = Box(win, "Stars", {0.0f, 592.0f}, {520.0f, 130.0f});
    auto& bar = stars.AddComponent<UIStageBarView>();
    bar._stageActiveSprite =
        engine::SpriteFactory::ToSprite(ResultArt::Star(static_cast<int>(kStar), kGold, Color::FromBytes(255, 245, 200)));
    bar._stageDeactiveSprite = engine::SpriteFactory::ToSprite(
        ResultArt::Star(static_cast<int>(kStar), Color::FromBytes(70, 58, 110), Color::FromBytes(120, 100, 180)));
    for (int i = 0; i < 3; ++i)
        bar._stageImages.emplace_back(
            &Picture(Box(stars, "Star" + std::to_string(i), {-150.0f + 150.0f * static_cast<float>(i), i == 1 ? 12.0f : 0.0f},
                         {kStar, kStar}),
                     bar._stageDeactiveSprite));
    result.starsRatingView.Reset(&bar);
    result.txt_Accurate.Reset(&Label(win, "Accuracy", {0.0f, 505.0f}, {700.0f, 50.0f}, 40, "", Look(kLate)));
    GameObject& coinRow = Box(win, "CoinsEarned", {0.0f, 122.0f}, {500.0f, 80.0f});
    Picture(Box(coinRow, "Coin", {-110.0f, 0.0f}, {66.0f, 66.0f}),
            engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
                66, {.fill = kGold, .outline = Color::FromBytes(200, 130, 20), .outlineWidth = 7.0f})));
    result.txtCoin.Reset(&Label(coinRow, "Coins", {50.0f, 0.0f}, {260.0f, 80.0f}, 58, "+0", Look(kGold)));
    BuildRoulette(result, win);
    BuildNextSongs(result, win);

    GameObject& lose = Stretched(screen, "LoseLayout");
    result.animLose.Reset(&Animated(lose, UIAnimation::NavigationType::None, 0.25f));
    UILocalizedText::AddTo(
        Label(lose, "Title", {0.0f, 690.0f}, {900.0f, 80.0f}, 62, "SONG FAILED", Look(Color::FromBytes(255, 110, 130))),
        "song_failed");
    UILocalizedText::AddTo(
        Label(lose, "Hint", {0.0f, 590.0f}, {900.0f, 56.0f}, 36, "Keep your health above half to win", Look(kSoft)),
        "lose_hint");
    result.restartButton.Reset(&ColourButton(lose, "RetryButton", {0.0f, -360.0f}, {460.0f, 140.0f},
                                             Color::FromBytes(60, 190, 110), "RETRY", 54, kButton));
    UILocalizedText::AddToLabelOf(*result.restartButton, "retry");
    result.loseBackButton.Reset(&ColourButton(lose, "HomeButton", {0.0f, -530.0f}, {360.0f, 110.0f},
                                              Color::FromBytes(230, 80, 110), "HOME", 46, kButton));
    UILocalizedText::AddToLabelOf(*result.loseBackButton, "home");

    anim.hideAtStart = true;
    holder.SetActive(true);
    return result;
}

PopupReward& ResultScreenBuilder::BuildPopupReward(engine::Transform& parent, const SpriteLookup& sprite) {
    GameObject& root = CanvasRoot(parent, "RewardCanvas", kSortingOrder + 10);
    GameObject& holder = Stretched(root, "PopupReward");
    GameObject& popupObject = Stretched(holder, "Popup");
    UIAnimation& anim = Animated(popupObject, UIAnimation::NavigationType::Popup, 0.25f);
    popupObject.AddComponent<engine::Image>().SetColor(Color(0.04f, 0.02f, 0.10f, 0.75f));

    GameObject& box = Box(popupObject, "Content", {}, {860.0f, 1000.0f});
    UIAnimation& content = Animated(box, UIAnimation::NavigationType::None, 0.25f);
    auto panelArt = Lookup(sprite, "ui/panel");
    box.AddComponent<engine::Image>().SetSprite(panelArt ? std::move(panelArt)
                                                         : Rounded({860.0f, 1000.0f}, 60.0f, kPanelFill, kRim, 6.0f));

    holder.SetActive(false);
    auto& popup = holder.AddComponent<PopupReward>();
    popup.anim.Reset(&anim);
    popup.contenAnim.Reset(&content);
    popup.titleReward.Reset(&Label(box, "Title", {0.0f, 400.0f}, {800.0f, 90.0f}, 64, "", Look(kGold)));
    popup.descriptionReward.Reset(&Label(box, "Description", {0.0f, 310.0f}, {780.0f, 60.0f}, 38, "", Look()));
    GameObject& gift = Box(box, "Gift", {0.0f, 40.0f}, {420.0f, 420.0f});
    gift.AddComponent<engine::Image>().SetSprite(engine::SpriteFactory::ToSprite(
        ResultArt::Star(420, kGold, Color::FromBytes(255, 245, 200))));
    popup.giftTransform.Reset(&gift.transform());
    popup.imageReward.Reset(&Picture(Box(gift, "Reward", {}, {300.0f, 300.0f}), std::nullopt));
    popup.imageReward->SetPreserveAspect(true);
    GameObject& canvas = Box(box, "RewardCanvas", {0.0f, 40.0f}, {420.0f, 420.0f});
    popup.rewardCanvas.Reset(&canvas);
    popup.claimButton.Reset(&ColourButton(box, "ClaimButton", {0.0f, -340.0f}, {420.0f, 130.0f}, Color::FromBytes(60, 190, 110),
                                          "CLAIM", 54, kButton));
    UILocalizedText::AddToLabelOf(*popup.claimButton, "claim");
    popup.selectButton.Reset(&ColourButton(box, "SelectButton", {0.0f, -340.0f}, {420.0f, 130.0f}, Color::FromBytes(90, 150, 255),
                                           "SELECT", 54, kButton));
    UILocalizedText::AddToLabelOf(*popup.selectButton, "select");
    popup.coinSpriteDefault = engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
        200, {.fill = kGold, .outline = Color::FromBytes(200, 130, 20), .outlineWidth = 16.0f}));
    holder.SetActive(true);
    return popup;
}

}  // namespace game
