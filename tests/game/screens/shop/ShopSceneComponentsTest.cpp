// The shop's scene helpers: the skin on a skeleton follows its catalogue, the preview model is
// made afresh only for another character, the switcher follows the tab and replays the burst.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/SkeletonAnimation.h"
#include "game/core/EventDispatcher.h"
#include "game/screens/shop/CharacterSkinChanger.h"
#include "game/screens/shop/InshopCharacterSwitcher.h"
#include "game/screens/shop/PlayerPreview.h"
#include "tests/game/data/DataManagerFixture.h"
#include "tests/game/support/ShopState.h"

namespace {

using engine::GameObject;
using game::DataManager;

// Checks three shop components against small hand-made scenes: one dresses a skeleton, one holds a
// preview model and one switches characters by tab. The first two react to changes of the player
// catalogue's current character, the third to events on the shared dispatcher. These changes take
// effect within the call, so the tests check right after them without stepping a frame. Parts that
// must be wired first are added to an inactive object, which is then switched on.
engine::SkeletonAnimationClip Idle() {
    engine::SkeletonAnimationClip clip;
    clip.name = "idle";
    // 16 bytes make 2 x 2 pixels of four bytes each.
    clip.frames.push_back(engine::Sprite::Create(std::make_shared<const engine::Texture>(engine::Texture(2, 2, std::vector<std::uint8_t>(16, 255))), {0.5f, 0.5f}, 100.0f));
    return clip;
}

class ShopSceneComponentsTest : public testing_support::DataManagerTest {
    testing_support::ForgottenState<testing_support::ForgetShopState> forgotten_;

protected:
    ShopSceneComponentsTest() {
        CreateManager();
        DataManager::Load();
        // Entries are named "name of boy_b" and so on; only boy_b has a skin of its own.
        auto data = std::make_shared<engine::SkeletonData>();
        // Added without a skin name, so this clip belongs to the default skin, which is what a
        // character without art falls back on.
        data->AddAnimation(Idle());
        data->AddAnimation("name of boy_b", Idle());
        skeletonData_ = data;
    }

    // The skeleton and its starting clip are in place before the skin changer joins the object.
    engine::SkeletonAnimation& Singer(GameObject& object) {
        auto& skeleton = object.AddComponent<engine::SkeletonAnimation>(skeletonData_);
        skeleton.SetStartingAnimation("idle");
        object.AddComponent<game::CharacterSkinChanger>().character = game::eCharacterType::boyfriend;
        return skeleton;
    }

    std::shared_ptr<const engine::SkeletonData> skeletonData_;
};

TEST_F(ShopSceneComponentsTest, TheSkinChangerWearsTheCurrentSkinAndFollowsItsCatalogue) {
    Boys().list[1]->isUnlocked = true;
    // Chosen before the singer exists, so the changer has to read the current skin when it starts
    // and cannot rely on hearing a change.
    Boys().set_Current(Boys().list[1]);
    engine::SkeletonAnimation& skeleton = Singer(GameObject::Create("Boyfriend"));
    app().Step();
    EXPECT_EQ(skeleton.skinName(), "name of boy_b");
    EXPECT_TRUE(log_.Contains("OnCharacter skin change handler: name of boy_b"));

    Boys().list[2]->isUnlocked = true;
    // The third character has no skin in the skeleton data, so this change must lead to the
    // default and leave the skeleton valid.
    Boys().set_Current(Boys().list[2]);
    EXPECT_EQ(skeleton.skinName(), std::string(engine::SkeletonData::kDefaultSkin)) << "a skin the art lacks wears the default";
    EXPECT_TRUE(skeleton.valid());

    skeleton.gameObject().SetActive(false);
    // Back to boy_b, which does have a skin: if the change were still heard, the name would differ
    // from the default.
    Boys().set_Current(Boys().list[1]);
    EXPECT_EQ(skeleton.skinName(), std::string(engine::SkeletonData::kDefaultSkin)) << "not followed while disabled";
}

TEST_F(ShopSceneComponentsTest, ThePreviewMakesAModelOnlyForAnotherCharacter) {
    GameObject& object = GameObject::Create("BoyInShop");
    // Kept inactive until createModel is set, because switching the object on already makes the
    // first model.
    object.SetActive(false);
    auto& preview = object.AddComponent<game::PlayerPreview>();
    int made = 0;
    preview.createModel = [&made](const game::CharacterData& character, engine::Transform& parent) {
        ++made;
        return &GameObject::Create(character.id.value_or(""), parent);
    };
    object.SetActive(true);
    ASSERT_EQ(made, 1);
    EXPECT_EQ(preview.characterGo->name(), "boy_a");

    // Announces a change although the current character is the same, so the count shows that the
    // preview compares characters and does not simply rebuild.
    Boys().SetChanged(Boys().Current());
    EXPECT_EQ(made, 1) << "the same character keeps its model";
    Boys().list[1]->isUnlocked = true;
    Boys().set_Current(Boys().list[1]);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(preview.characterGo->name(), "boy_b");
}

TEST_F(ShopSceneComponentsTest, TheSwitcherShowsTheTabsCharacterAndReplaysTheBurst) {
    GameObject& boy = GameObject::Create("BoyInShop");
    GameObject& girl = GameObject::Create("GirlInShop");
    GameObject& idle = GameObject::Create("Characters");
    GameObject& burst = GameObject::Create("Burst");
    GameObject& holder = GameObject::Create("Switcher");
    // The four references have to be set before the switcher wakes, as activation already hides
    // the burst.
    holder.SetActive(false);
    auto& switcher = holder.AddComponent<game::InshopCharacterSwitcher>();
    switcher.boyInShop.Reset(&boy);
    switcher.girlCharacter.Reset(&girl);
    switcher.boyInStateIdle.Reset(&idle);
    switcher.newUnlockParticle.Reset(&burst);
    holder.SetActive(true);
    EXPECT_FALSE(burst.activeSelf());

    game::EventDispatcher& bus = *game::EventDispatcher::Instance();
    const struct {
        std::int32_t tab;
        bool boyShown;
        // Tab 1 comes first because both characters start out active: the first case has to hide
        // the boy, the second has to bring him back.
        bool girlShown;
    } cases[] = {{1, false, true}, {0, true, false}};
    for (const auto& c : cases) {
        // The payload's type matters: std::any gives its value back only as the exact type stored,
        // here a 32-bit integer.
        bus.PostEvent(game::EventID::OnSwitchCharacterInShop, std::any(c.tab));
        EXPECT_EQ(boy.activeSelf(), c.boyShown) << c.tab;
        EXPECT_EQ(girl.activeSelf(), c.girlShown) << c.tab;
        EXPECT_FALSE(idle.activeSelf()) << c.tab;
    }
    bus.PostEvent(game::EventID::OnNewCharacterUnlocked);
    EXPECT_TRUE(burst.activeSelf());

    engine::Object::DestroyImmediate(holder);
    // Tab 1 would hide the boy, whom the last case left visible, so he shows whether the destroyed
    // switcher still listens.
    bus.PostEvent(game::EventID::OnSwitchCharacterInShop, std::any(std::int32_t{1}));
    EXPECT_TRUE(boy.activeSelf()) << "a destroyed switcher hears nothing";
}

}  // namespace
