// The current manager is the one made last that still lives.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TweenManagerCurrentTest, FollowsTheLastLivingManager) {
    EXPECT_EQ(engine::TweenManager::current(), nullptr);
    engine::TweenManager outer;
    EXPECT_EQ(engine::TweenManager::current(), &outer);
    {
        engine::TweenManager inner;
        EXPECT_EQ(engine::TweenManager::current(), &inner);
    }
    EXPECT_EQ(engine::TweenManager::current(), &outer);
}

}  // namespace
