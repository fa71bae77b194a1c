// The in-scene advert helper: one per run, the hide switch, the state hook it adds, the placeholders that remove themselves.
#include "game/ads/AdvertyHelper.h"

#include "tests/game/ads/AdsFixture.h"

#include "engine/ui/Toggle.h"
#include "game/ads/AdvertyGO.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"

#include <optional>

namespace ads_test {
namespace {

using game::AdvertyHelper;
using game::DataManager;
using game::GameStateManager;

// Tests the in-scene advert helper mainly by counting subscribers to the game state event. The
// helper can be started by itself or by the ads start-up through DOInit, and each way adds its own
// subscription, so the tests take a count first and compare after a frame. Helpers are built on
// inactive objects and switched on last, which lets their fields be set before they wake.
class AdvertyHelperTest : public AdsTest {
protected:
    static AdvertyHelper& Helper(bool autoInit) {
        engine::GameObject& object = engine::GameObject::Create("AdvertyHelper");
        // Switched off while the component is added, so that autoInit is already set when the
        // helper wakes.
        object.SetActive(false);
        auto& helper = object.AddComponent<AdvertyHelper>();
        helper.autoInit = autoInit;
        object.SetActive(true);
        return helper;
    }

    static std::size_t StateSubscribers() { return GameStateManager::OnStateChanged.size(); }

    // A player record and a game state other than None: the game is ready.
    static void ReadyTheGame() {
        // Both parts are needed, the player record and a state. The state manager has to exist
        // before LoadMain is called.
        DataManager::gameData.emplace();
        engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
        GameStateManager::LoadMain();
    }
};

TEST_F(AdvertyHelperTest, TheStateHookIsAddedUnlessTheConfigurationForbidsInPlayAdverts) {
    struct Case {
        const char* what;
        std::optional<bool> adUseInPlay;
        std::size_t subscribers;
    };
    const std::vector<Case> cases{
        {"no configuration", std::nullopt, 1},
        {"in-play adverts allowed", true, 1},
        {"in-play adverts forbidden", false, 0},
    };
    // Without its own start, the helper leaves DOInit as the one source of the subscription
    // counted below.
    Helper(false);
    auto& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    data.loadOnStart = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Subscriptions would pile up from case to case; clearing them lets the count stand for
        // this case alone.
        GameStateManager::OnStateChanged.Clear();
        data.configAsset.reset();
        // An empty option leaves the configuration out altogether, which must behave like
        // permission and not like a ban.
        if (c.adUseInPlay) {
            data.configAsset = std::make_shared<game::ConfigAsset>();
            data.configAsset->gameConfig.adUseInPlay = *c.adUseInPlay;
        }
        Manager().StartCoroutine(AdvertyHelper::DOInit());
        // Read without stepping a frame, so the hook has to be added in the part of the coroutine
        // that runs at once.
        EXPECT_EQ(StateSubscribers(), c.subscribers);
    }
}

// The two ways of starting do not know of each other, so using both hooks the state twice and the
// handler would run twice for a change. This is why the game's helper should be started one way.
TEST_F(AdvertyHelperTest, StartedByTheAdsStartUpAndByItselfItHooksTheStateTwice) {
    ReadyTheGame();
    app_.Step();
    const std::size_t before = StateSubscribers();
    Helper(true);
    Manager().StartCoroutine(AdvertyHelper::DOInit());
    app_.Step();
    EXPECT_EQ(StateSubscribers(), before + 2);
}

TEST_F(AdvertyHelperTest, WithAutoInitItWaitsForThePlayerRecordAndAGameState) {
    Helper(true);
    RunSeconds(1.0);
    EXPECT_EQ(StateSubscribers(), 0u);
    ReadyTheGame();
    // Counted after the game is made ready, so anything that set-up subscribes is not taken for
    // the helper's hook.
    const std::size_t ready = StateSubscribers();
    app_.Step();
    EXPECT_EQ(StateSubscribers(), ready + 1);
}

// No helper is built here. The single subscription comes from the ads start-up, which has run to
// its end with this step included.
TEST_F(AdvertyHelperTest, TheAdsStartUpWaitsForIt) {
    Boot();
    EXPECT_TRUE(AdsManager::IsInit);
    EXPECT_EQ(StateSubscribers(), 1u) << "the game's helper is started by the ads start-up only";
}

TEST_F(AdvertyHelperTest, ALaterHelperRemovesItsOwnObject) {
    AdvertyHelper& first = Helper(false);
    // Held through an object reference, which turns empty once the object is destroyed; a plain
    // reference would dangle after the step.
    const engine::ObjectRef<engine::GameObject> second(&Helper(false).gameObject());
    app_.Step();
    EXPECT_EQ(AdvertyHelper::instance, &first);
    EXPECT_FALSE(second);
}

TEST_F(AdvertyHelperTest, TheHideSwitchShowsTheSettingAndTellsEveryChange) {
    // Set before the helper wakes, so the toggle has to take up the stored value. Waking also
    // tells the listeners once, which is the first true in the list.
    AdvertyHelper::IsHideAdInGame = true;
    std::vector<bool> told;
    AdvertyHelper::OnHideAdInGameChanged.Add({this, [&told](bool hide) { told.push_back(hide); }});
    auto& toggle = engine::GameObject::Create("HideAdsToggle").AddComponent<engine::Toggle>();
    engine::GameObject& object = engine::GameObject::Create("AdvertyHelper");
    object.SetActive(false);
    object.AddComponent<AdvertyHelper>().hideAdInGameToggle.Reset(&toggle);
    object.SetActive(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(told, std::vector<bool>{true});

    // The other direction: a change on the toggle writes the setting back and is told once more.
    toggle.SetIsOn(false);
    EXPECT_FALSE(AdvertyHelper::IsHideAdInGame);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(AdvertyHelperTest, AnInSceneAdvertPlaceholderRemovesItselfOnceShown) {
    engine::GameObject& surface = engine::GameObject::Create("AdvertySurface");
    surface.AddComponent<game::AdvertyGO>();
    // One frame is enough for the placeholder to start and remove itself. The subscriber list must
    // be empty afterwards, or the event would call into a destroyed object.
    app_.Step();
    EXPECT_FALSE(engine::GameObject::Find("AdvertySurface"));
    EXPECT_TRUE(AdvertyHelper::OnHideAdInGameChanged.empty()) << "it unsubscribed on its way out";
}

}  // namespace
}  // namespace ads_test
