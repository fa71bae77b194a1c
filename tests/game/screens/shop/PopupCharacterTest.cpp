// The character shop as the game builds it: the grid per tab, unlocking by adverts one at a time,
// the random skin for coins, the cards' coin purchase, and what is saved.
#include "game/screens/shop/PopupCharacter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/data/CoinManager.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/screens/result/PopupReward.h"
#include "game/screens/result/ResultScreenBuilder.h"
#include "game/screens/shop/CharacterShopBuilder.h"
#include "game/ui/ToastBuilder.h"
#include "tests/game/data/DataManagerFixture.h"
#include "tests/game/support/ShopState.h"

namespace {

using game::AdEvent;
using game::DataManager;
using game::PopupCharacter;
using game::UnlockType;

// Plays the character shop through the same calls its buttons make and checks coins, skins, cards,
// toasts and the save after each. The fixture sets up the game state, the two skin catalogues, the
// toasts and the reward popup, and then builds the shop on top of them. Adverts are replaced by a
// handler that answers at once with a chosen result, so an unlock can be checked straight after
// the tap. Frames are stepped where the shop opens, closes or changes tab.
std::shared_ptr<game::CharactersAsset> Skins(const std::string& prefix, int count) {
    std::vector<testing_support::Item> items;
    // Entry 0 gets both flags, so each catalogue starts with one skin owned and worn.
    for (int i = 0; i < count; ++i) items.push_back({prefix + std::to_string(i), i == 0, i == 0});
    auto asset = testing_support::MakeCharacters(items);
    for (const auto& skin : asset->list) {
        skin->unlockType = UnlockType::Ads;
        skin->unlockPrice = 3;
    }
    return asset;
}

class PopupCharacterTest : public testing_support::DataManagerTest {
    testing_support::ForgottenState<testing_support::ForgetShopState> forgotten_;

protected:
    PopupCharacterTest() {
        // Ties the tweens to the app's frames, so the shop's animations advance when a test steps
        // the app.
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        engine::GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
        game::DataManager& manager = CreateManager();
        // Ten player skins, six partner skins; boy1 is sold for coins.
        manager.charactersAsset = Skins("boy", 10);
        // The one coin skin among advert skins, so both ways of unlocking meet in one tab.
        manager.charactersAsset->list[1]->unlockType = UnlockType::Cash;
        manager.charactersAsset->list[1]->unlockPrice = 500;
        manager.girl_charactersAsset = Skins("girl", 6);
        // Loaded once both catalogues are complete, boy1's coin price included.
        DataManager::Load();
        game::ToastBuilder::Build(engine::GameObject::Create("Toasts").transform());
        engine::Transform& screens = engine::GameObject::Create("Screens").transform();
        game::ResultScreenBuilder::BuildPopupReward(screens);
        shop_ = &game::CharacterShopBuilder::Build(screens, nullptr);
        app().Step();
    }

    // Every rewarded advert ends with this result, after noting the item asked for.
    void AdvertsEndWith(AdEvent result) {
        // Replaces the handler set before, so a test can switch from success to failure midway. It
        // captures the fixture and must not be called once the test is over.
        game::MainScreenAdverts::showVideoReward = [this, result](game::AdsCallback done, const std::string&,
                                                                  const std::string& item) {
            items_.push_back(item);
            // Answers before the request returns; that is why the tests need no frame between a
            // tap and its checks.
            done(result, game::AdType::Reward);
        };
    }
    void Open(int tab = 0) {
        shop_->OnShow();
        // Tab 0 is the one the shop opens on, so it needs no tap.
        if (tab != 0) shop_->_tabView->tabHeaders[static_cast<std::size_t>(tab)]->Ins_OnTabSelected();
        app().Step(30);
    }
    // Looks the card up on each call, because a change of tab fills the list anew; at() throws on
    // an index beyond the grid.
    game::UICharacter& Card(std::size_t index) { return *shop_->list.at(index); }
    static std::string Shown(const engine::ObjectRef<engine::Text>& label) {
        // Looks at the parents too: a label that is switched on inside a hidden group counts as
        // hidden, and so does a missing label.
        return label && label->gameObject().activeInHierarchy() ? label->text() : std::string("(hidden)");
    }
    std::optional<std::string> LastToast() const {
        if (game::UIToast::history.empty()) return std::nullopt;
        return game::UIToast::history.back().message;
    }
    bool RewardShown() const {
        // Anything but IsHide counts as shown, so a popup that is still animating in passes
        // without further frames.
        return game::PopupReward::instance && game::PopupReward::instance->anim->Status() != game::UIAnimStatus::IsHide;
    }

    PopupCharacter* shop_ = nullptr;
    std::vector<std::string> items_;
    engine::TweenManager tweens_;
};

// The row is the index divided by three: 0 to 2 give row 0 and position 1, 3 to 5 give row 1 and
// 0.5. From row 2 on the position stays 0, so index 40 does not go below the bottom.
TEST(PopupCharacterScroll, ThreeCardsARowFromTheTopHalfWayThenTheBottom) {
    const struct {
        std::int32_t index;
        float position;
    } cases[] = {{0, 1.0f}, {2, 1.0f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.0f}, {7, 0.0f}, {40, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PopupCharacter::GridScrollFor(c.index), c.position) << c.index;
}

TEST_F(PopupCharacterTest, OpenIsInShopWithACardPerSkinOfTheTabAndClosingIsIdle) {
    Open();
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::InShop);
    EXPECT_EQ(shop_->list.size(), 10u);
    EXPECT_EQ(shop_->previewCharacterDatum->id, "boy0");
    EXPECT_TRUE(Card(0).highLightSelector->activeSelf()) << "the skin worn";
    EXPECT_FALSE(Card(2).highLightSelector->activeSelf());
    EXPECT_EQ(Shown(Card(2).textLocked), "0/3");
    EXPECT_EQ(Shown(Card(1).textLocked), "(hidden)") << "a skin sold for coins shows its price instead";
    EXPECT_EQ(Shown(Card(1).priceLabel), "500");

    shop_->_tabView->tabHeaders[1]->Ins_OnTabSelected();
    app().Step(2);
    // The ten cards of the first tab must be gone, not just hidden or added to.
    EXPECT_EQ(shop_->list.size(), 6u) << "the grid holds exactly one card per skin of the tab";
    EXPECT_EQ(Card(5).data->id, "girl5");

    shop_->Hide();
    app().Step(30);
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Idle);
}

TEST_F(PopupCharacterTest, ThreeAdvertsUnlockASkinShowingOneThirdThenTwoThirdsAndTheGift) {
    AdvertsEndWith(AdEvent::ShowSuccess);
    Open();
    // On a locked advert skin the tap both previews it and asks for the first advert.
    Card(2).SelectClick();
    EXPECT_EQ(Shown(Card(2).textLocked), "1/3");
    EXPECT_EQ(Shown(shop_->textAdsUnlockPrice), "1/3");
    // The shop's own button pays towards the previewed skin, so it carries on from the card's 1/3.
    shop_->OnUnlockByAds();
    EXPECT_EQ(Shown(Card(2).textLocked), "2/3");
    EXPECT_FALSE(RewardShown());
    // Index 1 here is a place among the saved records, not in the catalogue: boy2's record comes
    // second.
    EXPECT_EQ(ReadSave()->boy_characters->at(1).unlockPay, 2) << "each advert is saved";

    shop_->OnUnlockByAds();
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(game::PopupReward::instance->titleReward->text(), "SKIN UNLOCKED");
    EXPECT_EQ(items_, (std::vector<std::string>(3, "rv_shop_boyfriend_3timesunlock")));
    // The third advert also puts the skin on; no further tap is needed.
    EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy2");
    EXPECT_TRUE(Card(2).highLightSelector->activeSelf());
    EXPECT_EQ(Shown(Card(2).textLocked), "(hidden)");
}

TEST_F(PopupCharacterTest, TheGirlfriendsTabAsksForItsOwnAdverts) {
    AdvertsEndWith(AdEvent::ShowSuccess);
    Open(1);
    Card(3).SelectClick();
    EXPECT_EQ(items_, std::vector<std::string>{"rv_shop_girlfriend_3timesunlock"});
    EXPECT_EQ(DataManager::Girl_CharactersAsset->list[3]->unlockPay, 1);
    // The same index in the other catalogue must stay untouched, which shows that the payment went
    // by tab.
    EXPECT_EQ(DataManager::CharactersAsset->list[3]->unlockPay, 0);
}

TEST_F(PopupCharacterTest, AnAdvertNotWatchedToItsEndCountsNothing) {
    AdvertsEndWith(AdEvent::ShowFailed);
    Open();
    Card(2).SelectClick();
    EXPECT_EQ(DataManager::CharactersAsset->list[2]->unlockPay, 0);
    EXPECT_EQ(Shown(Card(2).textLocked), "0/3");
    EXPECT_FALSE(RewardShown());
}

TEST_F(PopupCharacterTest, TappingASkinSoldForCoinsPreviewsItAndAsksNoAdvert) {
    AdvertsEndWith(AdEvent::ShowSuccess);
    Open();
    Card(1).SelectClick();
    EXPECT_TRUE(items_.empty());
    EXPECT_EQ(shop_->previewCharacterDatum->id, "boy1");
    // Neither button fits this skin: it is not unlocked by adverts and is not yet owned.
    EXPECT_FALSE(shop_->btnUnlockByAds->gameObject().activeSelf());
    EXPECT_FALSE(shop_->btnSelectCurrentPreview->gameObject().activeSelf());
}

TEST_F(PopupCharacterTest, AnOwnedSkinIsChosenByATapAndSaved) {
    // Unlocked before the shop opens, so the tap finds an owned skin and goes straight to wearing
    // it.
    DataManager::CharactersAsset->list[4]->isUnlocked = true;
    Open();
    Card(4).SelectClick();
    EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy4");
    EXPECT_TRUE(ReadSave()->boy_characters->at(1).isSelected) << "boy4 is the second saved record";
    EXPECT_FALSE(Card(0).highLightSelector->activeSelf());
}

// The random skin costs priceUpgradeRoom (1000), whatever a single skin costs.
TEST_F(PopupCharacterTest, TheRandomSkinNeedsItsPriceAndTakesItOnlyWithASkinToGive) {
    // One coin short of the price, to test the boundary; the exact price passes further down.
    User().set_totalCoin(999);
    Open(1);
    shop_->OnUnlockByCash();
    EXPECT_EQ(LastToast(), "Not enought coin!");
    EXPECT_EQ(User().totalCoin(), 999);
    EXPECT_FALSE(RewardShown());

    User().set_totalCoin(1000);
    shop_->OnUnlockByCash();
    EXPECT_EQ(User().totalCoin(), 0);
    EXPECT_TRUE(RewardShown());
    // Which skin is granted is random, so they are counted instead: six skins, one owned from the
    // start and one granted leave four.
    EXPECT_EQ(DataManager::Girl_CharactersAsset->GetNotUnlockedList().size(), 4u);
    EXPECT_TRUE(shop_->previewCharacterDatum->isUnlocked) << "the granted skin is previewed, so the claim wears it";

    // With nothing left to give, the coins must stay even though the price is covered.
    for (const auto& skin : DataManager::Girl_CharactersAsset->list) skin->isUnlocked = true;
    User().set_totalCoin(1000);
    shop_->OnUnlockByCash();
    EXPECT_EQ(User().totalCoin(), 1000);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "There is no skin to unlock!"));
}

TEST_F(PopupCharacterTest, ACardsCoinButtonBuysItsSkinOnlyWithEnoughCoins) {
    // One coin below boy1's price of 500; with 600 the purchase goes through and leaves 100.
    User().set_totalCoin(499);
    Open();
    Card(1).BuyCashClick();
    EXPECT_EQ(LastToast(), "Not enought cash!");
    EXPECT_FALSE(DataManager::CharactersAsset->list[1]->isUnlocked);

    User().set_totalCoin(600);
    Card(1).BuyCashClick();
    EXPECT_EQ(User().totalCoin(), 100);
    // Buying also puts the skin on, without a separate choice.
    EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy1");
    EXPECT_TRUE(Card(1).highLightSelector->activeSelf());
    EXPECT_TRUE(ReadSave()->boy_characters->at(1).isUnlocked);
}

TEST_F(PopupCharacterTest, FreeCoinsForAnAdvertWatchedToItsEnd) {
    AdvertsEndWith(AdEvent::ShowSuccess);
    Open();
    shop_->WatchAd(nullptr);
    EXPECT_EQ(User().totalCoin(), game::CoinManager::CashByAds());
    // The amount is part of the item's name, so the request and the coins paid out must agree.
    EXPECT_EQ(items_, std::vector<std::string>{"cash_" + std::to_string(game::CoinManager::CashByAds())});
    AdvertsEndWith(AdEvent::ShowFailed);
    shop_->WatchAd(nullptr);
    // The failed advert leaves the total at the one reward already earned.
    EXPECT_EQ(User().totalCoin(), game::CoinManager::CashByAds());
}

}  // namespace
