// The pop-ups of a judgement: combo check-points, the digits of the combo counter, pooled pop-ups.
#include "game/gameplay/RatingEffectManager.h"

#include "engine/core/Time.h"
#include "engine/media/Texture.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/gameplay/ComboCountObject.h"
#include "game/gameplay/ICameraShake.h"
#include "game/gameplay/RatingObject.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameplayState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the camera and counts the shakes asked of it, which is how the tests notice a
// check-point.
class Camera : public game::ICameraShake {
public:
    void DoShakeCamera() override { ++shakes; }
    int shakes = 0;
};

// Builds a new one-pixel texture on each call, so a test can tell which digit is shown by
// comparing texture pointers.
engine::Sprite Digit(int digit) {
    auto texture = std::make_shared<const engine::Texture>(1, 1, std::vector<std::uint8_t>{static_cast<std::uint8_t>(digit), 0, 0, 255});
    return engine::Sprite::Create(texture, {0.5f, 0.5f});
}

class RatingEffectManagerTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    RatingEffectManagerTest() {
        // The fixture owns the tween manager and advances it from the frame loop, so pop-ups move
        // and fade only while the app is stepped.
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        engine::GameObject::Create("Pool").AddComponent<game::ObjectPool>();
        engine::GameObject& manager = engine::GameObject::Create("Effects");
        effects_ = &manager.AddComponent<game::RatingEffectManager>();
        effects_->cameraController = &camera_;
        effects_->comboStarPoints = 10;
        effects_->comboDistancePoints = 25;

        engine::GameObject& rating = engine::GameObject::Create("Rating");
        auto& ratingObject = rating.AddComponent<game::RatingObject>();
        ratingObject.sprite = &rating.AddComponent<engine::SpriteRenderer>();
        // The rating, counter and burst objects serve as templates. The effects manager takes
        // copies of them from the pool, and the tests count those copies.
        effects_->objRating = ratingObject;

        engine::GameObject& counter = engine::GameObject::Create("Counter");
        counter.SetActive(false);
        auto& combo = counter.AddComponent<game::ComboCountObject>();
        // Slot 0 shows the hundreds, 1 the tens and 2 the ones.
        for (std::size_t i = 0; i < 3; ++i)
            combo.numberSRs[i] = &engine::GameObject::Create("Digit" + std::to_string(i), counter.transform())
                                      .AddComponent<engine::SpriteRenderer>();
        // Added in order from 0 to 9, so a sprite's position in the list equals its digit. The
        // counter test looks sprites up that way.
        for (int digit = 0; digit < 10; ++digit) combo.sprites.emplace_back("num_" + std::to_string(digit), Digit(digit));
        effects_->objComboCount = combo;

        engine::GameObject& burst = engine::GameObject::Create("Burst");
        burst.SetActive(false);
        effects_->comboButtonFx = &burst.AddComponent<engine::SpriteRenderer>();
        effect_ = &engine::GameObject::Create("CheckPointEffect");
        effects_->comboCheckPointEffect = effect_;
        effects_->comboTitleImg = &engine::GameObject::Create("Title").AddComponent<engine::SpriteRenderer>();
        // The rating template was created active, unlike the counter and the burst. After this
        // frame it is expected to be hidden.
        app().Step();
    }

    // Number of copies of a template that are out of the pool right now.
    int Spawned(const engine::Component& templateObject) {
        return game::ObjectPool::instance().CountSpawned(templateObject.gameObject());
    }

    engine::TweenManager tweens_;
    Camera camera_;
    game::RatingEffectManager* effects_ = nullptr;
    engine::GameObject* effect_ = nullptr;
};

TEST_F(RatingEffectManagerTest, CheckPointsFromTheStartingComboEveryDistance) {
    struct Case {
        int starPoints;
        int distance;
        int combo;
        bool counter;
        bool checkPoint;
    };
    // A check-point falls on the starting combo and then on every full distance after it: 10, 10 +
    // 25 = 35, 10 + 50 = 60, but not 36. With a distance of 0 only the starting combo is one. The
    // counter appears from the starting combo on.
    const std::vector<Case> cases = {{10, 25, 9, false, false},  {10, 25, 10, true, true},  {10, 25, 11, true, false},
                                     {10, 25, 35, true, true},   {10, 25, 60, true, true},  {10, 25, 36, true, false},
                                     {10, 0, 10, true, true},    {10, 0, 35, true, false},  {0, 5, 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("combo " + std::to_string(c.combo) + " from " + std::to_string(c.starPoints) + " every " +
                     std::to_string(c.distance));
        effects_->comboStarPoints = c.starPoints;
        effects_->comboDistancePoints = c.distance;
        // The camera is shared by all cases and its count keeps growing, so each case looks at the
        // difference.
        const int shakes = camera_.shakes;
        effects_->DoComboAnim(c.combo, {}, engine::Color::red());
        EXPECT_EQ(Spawned(*effects_->objComboCount), c.counter ? 1 : 0);
        EXPECT_EQ(camera_.shakes - shakes, c.checkPoint ? 1 : 0);
        EXPECT_EQ(Spawned(*effects_->comboButtonFx), c.checkPoint ? 1 : 0);
        // The title goes with the counter and not with the check-point: combo 11 shows it without
        // a shake.
        EXPECT_EQ(effects_->comboTitleImg->gameObject().activeSelf(), c.counter);
        // 150 frames are 2.5 s, long enough for every pop-up to finish, so the next case starts
        // with none spawned.
        app().Step(150);
        EXPECT_EQ(Spawned(*effects_->objComboCount), 0) << "back in the pool when its move ends";
        EXPECT_EQ(Spawned(*effects_->comboButtonFx), 0);
        EXPECT_FALSE(effects_->comboTitleImg->gameObject().activeSelf());
    }
}

TEST_F(RatingEffectManagerTest, TheCounterShowsOnlyTheDigitsTheComboHas) {
    struct Case {
        int combo;
        bool hundreds;
        bool tens;
        // Digit for each slot, including hidden ones: 7 gives 0, 0, 7 with only the last slot
        // visible.
        std::vector<int> digits;
    };
    // Visibility depends on the size of the combo and not on the digit: 100 shows both of its
    // zeros, while the leading zeros of 7 stay hidden.
    const std::vector<Case> cases = {
        {7, false, false, {0, 0, 7}}, {42, false, true, {0, 4, 2}}, {123, true, true, {1, 2, 3}},
        {100, true, true, {1, 0, 0}}, {10, false, true, {0, 1, 0}}, {9, false, false, {0, 0, 9}}};
    game::ComboCountObject& counter = *effects_->objComboCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        // Called straight on the template, so neither the pool nor any animation takes part.
        counter.SetCount(c.combo);
        EXPECT_EQ(counter.numberSRs[0]->gameObject().activeSelf(), c.hundreds);
        EXPECT_EQ(counter.numberSRs[1]->gameObject().activeSelf(), c.tens);
        EXPECT_TRUE(counter.numberSRs[2]->gameObject().activeSelf());
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(counter.numberSRs[i]->sprite()->texture(), counter.sprites[static_cast<std::size_t>(c.digits[i])].second.texture());
    }
}

TEST_F(RatingEffectManagerTest, ARatingPopUpDriftsFadesAndReturns) {
    effects_->ratingStartPos = {0.0f, 1.0f, 0.0f};
    effects_->ratingEndPos = {0.0f, 2.0f, 0.0f};
    EXPECT_FALSE(effects_->objRating->gameObject().activeSelf()) << "the template hides";
    effects_->DoAnimation(Digit(5));
    std::vector<engine::GameObject*> spawned;
    // The animation runs on a pooled copy and not on the template, so the copy has to be fetched
    // to be watched.
    game::ObjectPool::instance().GetSpawned(effects_->objRating->gameObject(), spawned);
    ASSERT_EQ(spawned.size(), 1U);
    const game::RatingObject& popUp = *spawned.front()->GetComponent<game::RatingObject>();
    EXPECT_EQ(popUp.transform().position(), effects_->ratingStartPos);
    EXPECT_EQ(popUp.sprite->color().a, 1.0f);
    // Nine frames at 60 a second are 0.15 s.
    app().Step(9);
    EXPECT_NEAR(popUp.sprite->color().a, 0.5f, 1e-4f) << "faded over 0.15 s";
    // Fifteen frames in all, 0.25 s, by which time the move has ended and the copy is back in the
    // pool.
    app().Step(6);
    EXPECT_EQ(Spawned(*effects_->objRating), 0);
    // The pool keeps a returned object instead of destroying it, so the reference still works and
    // shows where the move stopped.
    EXPECT_EQ(popUp.transform().position(), effects_->ratingEndPos);
}

}  // namespace
