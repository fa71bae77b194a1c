// UI tweens move their value over time, stop by their component as target and outlive a destroyed one safely.
#include "engine/ui/UITween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::Tween;
using engine::UITween;
using engine::Vector2;
using engine::Vector3;

namespace {

// Public, so the cases' lambdas can reach the parts.
class UITweenTest : public ui_test::UiTest {
public:
    // The image and the canvas group share one game object, which lets the tests tell a tween's
    // target component from its object.
    UITweenTest() {
        // The fixture owns the tween manager, so this hook is what moves its tweens on each Step.
        // It passes both the scaled and the unscaled frame time.
        app().AddFrameHook(engine::FramePhase::Tweens,
                           [this] { tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
        image_ = &AddImage("Image", root(), {}, Color::white());
        group_ = &image_->gameObject().AddComponent<engine::CanvasGroup>();
        image_->SetType(engine::Image::Type::Filled);
    }

    engine::TweenManager tweens_;
    engine::Image* image_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
};

}  // namespace

TEST_F(UITweenTest, EachTweenReachesHalfwayAndTheEndOnTime) {
    struct Case {
        std::string name;
        // Returns the tween so that the loop can set its ease before the first frame.
        std::function<Tween(UITweenTest&)> start;
        // The value, read as one float, and what it is at the start, halfway and the end.
        std::function<float(UITweenTest&)> read;
        float from, half, to;
    };
    // Each reader picks a part that really changes: white to red leaves the red channel at 1, so
    // the colour case reads green. The scale case reads z to show that a single number scales the
    // depth axis too.
    const Case cases[] = {
        {"group fade", [](UITweenTest& t) { return UITween::DOFade(t.tweens_, *t.group_, 0.0f, 1.0f); },
         [](UITweenTest& t) { return t.group_->alpha(); }, 1.0f, 0.5f, 0.0f},
        {"graphic fade", [](UITweenTest& t) { return UITween::DOFade(t.tweens_, *t.image_, 0.0f, 1.0f); },
         [](UITweenTest& t) { return t.image_->color().a; }, 1.0f, 0.5f, 0.0f},
        {"colour", [](UITweenTest& t) { return UITween::DOColor(t.tweens_, *t.image_, Color::red(), 1.0f); },
         [](UITweenTest& t) { return t.image_->color().g; }, 1.0f, 0.5f, 0.0f},
        {"anchored position",
         [](UITweenTest& t) { return UITween::DOAnchorPos(t.tweens_, t.image_->rectTransform(), {200, 100}, 1.0f); },
         [](UITweenTest& t) { return t.image_->rectTransform().anchoredPosition().x; }, 0.0f, 100.0f, 200.0f},
        {"anchored y",
         [](UITweenTest& t) { return UITween::DOAnchorPosY(t.tweens_, t.image_->rectTransform(), -50, 1.0f); },
         [](UITweenTest& t) { return t.image_->rectTransform().anchoredPosition().y; }, 0.0f, -25.0f, -50.0f},
        {"size",
         [](UITweenTest& t) { return UITween::DOSizeDelta(t.tweens_, t.image_->rectTransform(), {300, 300}, 1.0f); },
         [](UITweenTest& t) { return t.image_->rectTransform().sizeDelta().y; }, 100.0f, 200.0f, 300.0f},
        {"scale", [](UITweenTest& t) { return UITween::DOScale(t.tweens_, t.image_->transform(), 3.0f, 1.0f); },
         [](UITweenTest& t) { return t.image_->transform().localScale().z; }, 1.0f, 2.0f, 3.0f},
        {"fill", [](UITweenTest& t) { return UITween::DOFillAmount(t.tweens_, *t.image_, 0.0f, 1.0f); },
         [](UITweenTest& t) { return t.image_->fillAmount(); }, 1.0f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        // With a linear ease half the time is half the way; another curve would miss the midpoint
        // values.
        c.start(*this).SetEase(engine::Ease::Linear);
        // No frame has passed yet, so starting a tween must leave the value where it was.
        EXPECT_FLOAT_EQ(c.read(*this), c.from) << c.name;
        // Thirty frames are half of the one second duration, at 60 frames a second.
        app().Step(30);
        // The midpoint rests on a sum of thirty frame times, hence the wider tolerance than at the
        // end.
        EXPECT_NEAR(c.read(*this), c.half, 1e-3f) << c.name;
        app().Step(30);
        EXPECT_FLOAT_EQ(c.read(*this), c.to) << c.name;
        // Back to the start for the next case.
        group_->SetAlpha(1);
        image_->SetColor(Color::white());
        // Tweens start from the current value: without this, the anchored position case would
        // leave y at 100 and the anchored y case would not begin at 0.
        image_->rectTransform().SetAnchoredPosition({});
        image_->rectTransform().SetSizeDelta({100, 100});
        image_->transform().SetLocalScale(Vector3::one());
        image_->SetFillAmount(1);
    }
}

TEST_F(UITweenTest, KillByTargetStopsTheComponentsTweensOnly) {
    UITween::DOFade(tweens_, *group_, 0.0f, 1.0f);
    UITween::DOFillAmount(tweens_, *image_, 0.0f, 1.0f);
    UITween::DOScale(tweens_, image_->transform(), 2.0f, 1.0f);
    app().Step();
    // Targets are matched by component, not by object: the image's fill is stopped here, while the
    // scale belongs to the transform and the fade to the group.
    EXPECT_EQ(tweens_.KillByTarget(image_), 1);
    EXPECT_EQ(tweens_.KillByTarget(&image_->transform()), 1);
    const float fill = image_->fillAmount();
    app().Step(10);
    // Compared exactly, since a killed tween may not write even once more.
    EXPECT_EQ(image_->fillAmount(), fill);
    // The fade was not killed and is eleven frames in; at a linear pace it would be near 1 - 11/60
    // = 0.82.
    EXPECT_LT(group_->alpha(), 0.9f);
}

TEST_F(UITweenTest, ATweenOfADestroyedComponentWritesNothing) {
    UITween::DOAnchorPos(tweens_, image_->rectTransform(), {100, 100}, 1.0f);
    UITween::DOFade(tweens_, *image_, 0.0f, 1.0f);
    app().Step(5);
    // Both targets go at once in the middle of their tweens. From here on image_ and group_ dangle
    // and must not be used.
    engine::Object::DestroyImmediate(image_->gameObject());
    // Runs well past the one second duration, so the tweens have had every chance to write and to
    // be dropped.
    app().Step(60);
    EXPECT_EQ(tweens_.Count(), 0);
}
