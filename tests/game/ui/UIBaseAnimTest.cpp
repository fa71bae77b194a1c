// Panel moves in from and out towards its direction frame by frame, and fades, in game time.
#include "game/ui/UIBaseAnim.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/TweenedGameTest.h"

using game::UIBaseAnim;

namespace {

// Checks a panel's move and fade frame by frame, with the show and the hide set to the same type
// and length. Each panel is 300 by 600, which fixes the distances a move must cover, and its
// canvas group is kept so that opacity can be read. The tests call Show or Hide, step the manual
// clock, then compare position or alpha with the value due at that frame.
class UIBaseAnimTest : public testing_support::TweenedGameTest {
protected:
    UIBaseAnim& Panel(UIBaseAnim::UIAnimType type, UIBaseAnim::Direction direction = UIBaseAnim::Direction::Up) {
        auto& object = engine::GameObject::Create("panel");
        object.AddComponent<engine::RectTransform>().SetSizeDelta({300.0f, 600.0f});
        group_ = &object.AddComponent<engine::CanvasGroup>();
        auto& anim = object.AddComponent<UIBaseAnim>();
        anim.showType = anim.hideType = type;
        anim.moveInDirection = direction;
        anim.showDuration = anim.hideDuration = 0.5f;
        return anim;
    }

    engine::CanvasGroup* group_ = nullptr;
};

TEST_F(UIBaseAnimTest, MovesInFromItsDirectionAndLeavesTheSameWay) {
    struct Case {
        UIBaseAnim::Direction direction;
        engine::Vector2 enter;
        engine::Vector2 leave;
    };
    // The direction is the way of travel, not the side of entry: Up starts one panel height below,
    // at -600, and leaves to +600. Sideways moves use the width, 300.
    const Case cases[] = {
        {UIBaseAnim::Direction::Up, {0, -600}, {0, 600}},
        {UIBaseAnim::Direction::Left, {300, 0}, {-300, 0}},
        {UIBaseAnim::Direction::Right, {-300, 0}, {300, 0}},
        {UIBaseAnim::Direction::Down, {0, 600}, {0, -600}},
    };
    for (const Case& c : cases) {
        UIBaseAnim& anim = Panel(UIBaseAnim::UIAnimType::Move, c.direction);
        ASSERT_FALSE(anim.gameObject().activeSelf()) << "begins hidden";
        auto& rect = *anim.rectTransform;
        anim.Show();
        EXPECT_TRUE(anim.gameObject().activeSelf());
        EXPECT_EQ(rect.anchoredPosition(), c.enter);
        app().Step();
        EXPECT_EQ(rect.anchoredPosition(), c.enter) << "even a zero delay is waited for a frame";
        // 15 of the 30 frames in 0.5 s, so the panel is exactly halfway: for Up, at -300.
        StepSeconds(0.25);
        EXPECT_EQ(rect.anchoredPosition(), c.enter * 0.5f);
        StepSeconds(0.25);
        EXPECT_EQ(rect.anchoredPosition(), engine::Vector2::zero());

        anim.Hide();
        StepSeconds(0.5);
        // One more frame than the move itself needs, for the wait that even a zero delay costs.
        app().Step();
        EXPECT_EQ(rect.anchoredPosition(), c.leave);
        EXPECT_FALSE(anim.gameObject().activeSelf());
    }
}

TEST_F(UIBaseAnimTest, FadeWaitsItsDelayAndStopsWithTheTimeScale) {
    UIBaseAnim& anim = Panel(UIBaseAnim::UIAnimType::Fade);
    anim.showDelay = 0.5f;
    anim.Show();
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);
    // Together with the 24 frames above this makes 63: 30 of delay, 30 of fade and 3 to spare.
    StepSeconds(0.65);
    EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);

    anim.Hide();
    engine::Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_TRUE(anim.gameObject().activeSelf()) << "waits are in game time";
    engine::Time::SetTimeScale(1);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);
    EXPECT_FALSE(anim.gameObject().activeSelf());
}

}  // namespace
