// Opacity groups multiply their alpha into everything below them, unless a group starts afresh.
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using engine::CanvasGroup;
using engine::Color;
using render_test::PixelAt;
using ui_test::UiTest;

// Places groups on an outer and an inner panel and checks what reaches the inner one, first in
// rendered pixels and then through the combined effect that can be queried. The image is white and
// sits on the inner panel alone, so the grey level of the centre pixel is the combined alpha times
// 255. A group that ignores its parents cuts off everything set above it, for alpha as well as for
// interaction and blocking.
TEST_F(UiTest, GroupAlphasMultiplyDownTheHierarchy) {
    struct Group {
        float alpha;
        bool ignoreParents = false;
        bool enabled = true;
    };
    struct Case {
        std::string name;
        // On the outer panel, then on the inner one.
        std::vector<Group> groups;
        int grey;
    };
    // Half of 255 is 127.5, shown as 128, and a quarter is about 64. In the ignoring case the
    // inner 0.25 counts alone; multiplied by the outer 0.5 it would give about 32.
    const Case cases[] = {
        {"no groups", {}, 255},
        {"one half", {{0.5f}}, 128},
        {"half of a half", {{0.5f}, {0.5f}}, 64},
        {"inner ignores the outer", {{0.5f}, {0.25f, true}}, 64},
        {"disabled group counts for nothing", {{0.5f, false, false}}, 255},
        {"transparent", {{0.0f}}, 0},
        {"clamped above one", {{3.0f}}, 255},
    };
    for (const Case& c : cases) {
        auto& outer = AddElement("Outer", root(), {.sizeDelta = {400, 400}});
        auto& inner = AddElement("Inner", outer.transform(), {.sizeDelta = {400, 400}});
        inner.gameObject().AddComponent<engine::Image>().SetColor(Color::white());
        // Groups are matched to panels by index, so a case may list at most two.
        engine::RectTransform* holders[] = {&outer, &inner};
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            auto& group = holders[i]->gameObject().AddComponent<CanvasGroup>();
            group.SetAlpha(c.groups[i].alpha);
            group.SetIgnoreParentGroups(c.groups[i].ignoreParents);
            group.SetEnabled(c.groups[i].enabled);
        }
        // Rendered after the groups are set; the pixel is the centre of the frame, where the panel
        // lies.
        const auto pixel = PixelAt(Frame(), 270, 480);
        EXPECT_NEAR(pixel.r, c.grey, 1) << c.name;
        // Destroying the outer panel takes the inner one with it, so the next case starts from an
        // empty canvas.
        engine::Object::DestroyImmediate(outer.gameObject());
    }
}

TEST_F(UiTest, GroupEffectCombinesInteractionAndBlocking) {
    auto& outer = AddElement("Outer", root());
    auto& inner = AddElement("Inner", outer.transform());
    auto& outerGroup = outer.gameObject().AddComponent<CanvasGroup>();
    auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    // Each group forbids a different thing, and the inner object must feel both: one refusal
    // anywhere up the chain is enough.
    outerGroup.SetInteractable(false);
    innerGroup.SetBlocksRaycasts(false);
    auto effect = CanvasGroup::EffectOn(inner.gameObject());
    EXPECT_FALSE(effect.interactable);
    EXPECT_FALSE(effect.blocksRaycasts);

    // Now only the inner group counts for the inner object, and it allows both. The outer object
    // itself remains non-interactable.
    innerGroup.SetIgnoreParentGroups(true);
    innerGroup.SetBlocksRaycasts(true);
    effect = CanvasGroup::EffectOn(inner.gameObject());
    EXPECT_TRUE(effect.interactable);
    EXPECT_TRUE(effect.blocksRaycasts);
    EXPECT_FALSE(CanvasGroup::EffectOn(outer.gameObject()).interactable);
}
