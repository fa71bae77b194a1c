// The song list built as the game builds it: starting difficulty, stars, unlocks, adverts, play,
// and a picture of the screen with the shipped catalogue.
#include "game/screens/main/MainScreenBuilder.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/AppPaths.h"
#include "engine/runtime/Display.h"
#include "engine/tween/TweenManager.h"
#include "game/data/ScenesAssetLoader.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/ToastBuilder.h"
#include "tests/game/data/DataManagerFixture.h"
#include "tests/game/support/UiState.h"

using game::AdEvent;
using game::DataManager;
using game::UISongItem;

namespace {

// Builds the song list through the game's builder on loaded test data, then acts on its cards as
// the player's taps would. Tests change songs and user before BuildScreen, call a card's methods,
// and read the results from the data, the game state, the toasts and the card's own views. Both
// advert hooks are static, so the destructor restores their defaults. Quitting is replaced by a
// counter.
class MainScreenTest : public testing_support::DataManagerTest {
    testing_support::ForgottenState<testing_support::ForgetUiState> forgottenUi_;

protected:
    MainScreenTest() {
        // Ties tweens_ to the frame loop, so stepping frames also plays the screen's animations.
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        engine::GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
        CreateManager();
        DataManager::Load();
        game::ToastBuilder::Build(engine::GameObject::Create("Toasts").transform());
    }
    ~MainScreenTest() override {
        game::MainScreenAdverts::showVideoReward = game::MainScreenAdverts::DefaultReward();
        game::MainScreenAdverts::showInterstitial = game::MainScreenAdverts::DefaultInterstitial();
    }

    game::UIMainScreen& BuildScreen() {
        auto& screen = game::MainScreenBuilder::Build(engine::GameObject::Create("Main").transform(), nullptr,
                                                      [this] { ++quits_; });
        screen.Show();
        // Half a second of frames at 60 a second, for the showing to play before a test looks at
        // the screen.
        app().Step(30);
        return screen;
    }
    // at() throws on a missing card, which ends the test with an error instead of reading past the
    // list.
    UISongItem& Card(game::UIMainScreen& screen, std::size_t i) { return *screen.songItems.at(i).get(); }
    // Every rewarded advert ends with this result.
    static void AdvertsEndWith(AdEvent result) {
        // Answers within the request itself, so the song's unlocked flag can be checked right
        // after Ins_PlayWithAds.
        game::MainScreenAdverts::showVideoReward = [result](game::AdsCallback done, const std::string&,
                                                            const std::string&) { done(result, game::AdType::Reward); };
    }

    engine::TweenManager tweens_;
    int quits_ = 0;
};

TEST_F(MainScreenTest, StartingDifficultyFollowsTheBestStars) {
    struct Case {
        std::vector<std::int32_t> ratings;
        std::int32_t difficulty;
    };
    // The start is the first difficulty without three stars, or the last one when those before it
    // are full. {3, 3, 1} gives 2 and {3, 2, 0} gives 1, but {2, 3, 3} gives 0: full stars further
    // on do not make up for a gap at the beginning.
    for (const Case& c : std::vector<Case>{{{3, 3, 1}, 2}, {{3, 2, 0}, 1}, {{2, 3, 3}, 0}, {{0, 0, 0}, 0}}) {
        game::SceneData song;
        song.bestRatings = c.ratings;
        EXPECT_EQ(UISongItem::GetLastDifficultRating(&song).first, c.difficulty);
    }
    // A card without a song gets difficulty 0 and rating 0 instead of a crash.
    EXPECT_EQ(UISongItem::GetLastDifficultRating(nullptr), std::make_pair(0, 0));
}

TEST_F(MainScreenTest, CardShowsStarsAndCyclesDifficulty) {
    Songs().list[0]->bestRatings = {3, 0, 0};
    auto& screen = BuildScreen();
    UISongItem& card = Card(screen, 0);
    card.OnChangeDifficultly(0);
    EXPECT_EQ(card._bestRatingView->LitCount(), 3);
    card.OnChangeDifficultly(1);
    EXPECT_EQ(card._bestRatingView->LitCount(), 0);
    // The stage view lights one mark more than the index, so index 1 lights two, while the stars
    // show that difficulty's own rating of 0.
    EXPECT_EQ(card._difficultStagesView->LitCount(), 2);
    card.OnChangeDifficultly(0);
    // Both directions wrap round the three difficulties: back from 0 gives 2, and forward from 2
    // gives 0 again.
    card.Ins_SetPreviousDifficuly();
    EXPECT_EQ(card._currDifficultIndex, 2);
    EXPECT_EQ(card._songDifficultyText->text(), "HARD");
    card.Ins_SetNextDifficuly();
    EXPECT_EQ(card._currDifficultIndex, 0);
}

TEST_F(MainScreenTest, PlayStoresDifficultyAndLoadsTheSong) {
    auto& screen = BuildScreen();
    UISongItem& card = Card(screen, 0);
    card.OnChangeDifficultly(2);
    card.Ins_PlaySong();
    // The card counts difficulties by index but the data manager keeps a word: index 2 must arrive
    // as "hard" for the song being loaded.
    EXPECT_EQ(DataManager::currentDifficult, "hard");
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::LoadGame);
    EXPECT_EQ(DataManager::CurrentScene()->id, "song_a");
}

TEST_F(MainScreenTest, NotEnoughCoinsTellsAndDisablesTheCoinButton) {
    // Changed before the screen is built, so the card is filled with the new price. 100 coins
    // against a price of 500 must leave the song locked and turn the coin button off.
    Songs().list[1]->unlockType = game::UnlockType::Cash;
    Songs().list[1]->unlockPrice = 500;
    User().set_totalCoin(100);
    auto& screen = BuildScreen();
    UISongItem& card = Card(screen, 1);
    card.Ins_UnlockWithCoin();
    EXPECT_FALSE(Songs().list[1]->isUnlocked);
    EXPECT_FALSE(card.buttonUnlockWithCoin->interactable());
    ASSERT_FALSE(game::UIToast::history.empty());
    EXPECT_EQ(game::UIToast::history.back().message, "Not enought coins to unlock!");
}

TEST_F(MainScreenTest, AdvertUnlocksOnlyOnShowSuccess) {
    // Success comes last because the unlock stays in the song data, which all four rounds share.
    // Any earlier and the failing results would find the song already open.
    for (AdEvent result : {AdEvent::ShowFailed, AdEvent::Close, AdEvent::ShowNotAvailable, AdEvent::ShowSuccess}) {
        SCOPED_TRACE(static_cast<int>(result));
        AdvertsEndWith(result);
        auto& screen = BuildScreen();
        Card(screen, 1).Ins_PlayWithAds();
        EXPECT_EQ(Songs().list[1]->isUnlocked, result == AdEvent::ShowSuccess);
        // Removes the screen's parent with everything below it, so that the next round does not
        // build beside the old screen.
        engine::Object::DestroyImmediate(screen.transform().parent()->gameObject());
    }
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::LoadGame);
}

TEST_F(MainScreenTest, ListSlidesInUnderTheTabs) {
    auto& screen = BuildScreen();
    // Another half second on top of the one in BuildScreen, so the list has reached its resting
    // place at y 0 before it is measured.
    app().Step(30);
    ASSERT_FALSE(screen._tabView->tabHeaders.empty());
    const auto tab = screen._tabView->tabHeaders.front()->_rect->GetCanvasCorners();
    const auto list = screen.panelListViewRect->GetCanvasCorners();
    EXPECT_FLOAT_EQ(screen.panelListViewRect->anchoredPosition().y, 0.0f);
    // Lower-left of the tab against upper-left of the list: the list must not cover the tab.
    EXPECT_LE(list[1].y, tab[0].y);
}

// A locked card offers the way its song is sold. A Level song, which would offer nothing until
// its level, also goes for an advert and tells the level it opens at.
TEST_F(MainScreenTest, LockedCardOffersOnlyTheWayItIsSold) {
    struct Case {
        game::UnlockType type;
        bool onlyAdverts;
        bool coins;
        bool advert;
        bool level;
    };
    using game::UnlockType;
    // Cash offers coins, unless the card is limited to adverts; then it offers nothing, as a Cash
    // song is not sold for one. Star offers none of the three in this card.
    for (const Case& c : std::vector<Case>{{UnlockType::Cash, false, true, false, false},
                                           {UnlockType::Cash, true, false, false, false},
                                           {UnlockType::Ads, false, false, true, false},
                                           {UnlockType::Level, false, false, true, true},
                                           {UnlockType::Star, false, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Songs().list[1]->unlockType = c.type;
        // One number serves two meanings: a price in coins for Cash, and the level it opens at for
        // Level, hence "LEVEL 3".
        Songs().list[1]->unlockPrice = 3;
        auto& screen = BuildScreen();
        UISongItem& card = Card(screen, 1);
        // Fills the card again with the same song, because the screen's own filling does not take
        // the onlyAdverts value of this case.
        card.Init(card._currentDatum, 1, nullptr, c.onlyAdverts);
        EXPECT_EQ(card.buttonUnlockWithCoin->gameObject().activeSelf(), c.coins);
        EXPECT_EQ(card.buttonPlayWithAds->gameObject().activeSelf(), c.advert);
        EXPECT_EQ(card._levelText->gameObject().activeSelf(), c.level);
        if (c.level) {
            EXPECT_EQ(card._levelText->text(), "LEVEL 3");
        }
        EXPECT_FALSE(card.buttonPlay->gameObject().activeSelf());
        engine::Object::DestroyImmediate(screen.transform().parent()->gameObject());
    }
}

TEST_F(MainScreenTest, EscapeAsksBeforeQuitting) {
    auto& screen = BuildScreen();
    // Asking alone must not reach the quit callback given to the builder, so the counter stays at
    // 0.
    screen.AskToQuit();
    EXPECT_EQ(quits_, 0);
}

TEST_F(MainScreenTest, Screenshot) {
    const char* shot = std::getenv("MAIN_SCREEN_SHOT");
    // Skipped in ordinary runs; the variable holds the path the picture is written to.
    if (!shot) GTEST_SKIP() << "MAIN_SCREEN_SHOT not set";
    engine::Display display(app(), engine::DisplayKind::Headless, "main", {540, 960});
    Restart();
    // Replaces the fixture's songs with the packaged catalogue. Load must run again afterwards,
    // and before the screen is built, for the cards to show the new songs.
    DataManager::instance->scenesAsset = std::make_shared<game::ScenesAsset>(game::ScenesAssetLoader::LoadPackaged());
    DataManager::Load();
    BuildScreen();
    app().Step(60);
    display.SaveScreenshot(shot);
}

}  // namespace
