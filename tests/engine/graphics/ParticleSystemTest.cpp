// Particles: where they fly and for how long, the cap on how many live, and what is drawn.
#include "engine/graphics/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace {

using graphics_test::GraphicsTest;

class ParticleSystemTest : public GraphicsTest {
protected:
    // Straight up at 6 units a second from (0, -4), without gravity: easy to follow.
    engine::ParticleSystem& Add() {
        engine::GameObject& object = engine::GameObject::Create("Particles");
        object.transform().SetPosition({0.0f, -4.0f, 0.0f});
        auto& ps = object.AddComponent<engine::ParticleSystem>();
        ps.sprite = graphics_test::SolidSprite(graphics_test::kWhite, 10);
        ps.minSpeed = ps.maxSpeed = 6.0f;
        ps.spread = 0.0f;
        ps.gravity = {};
        ps.lifetime = 1.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmittedParticlesFlyOutDrawnShrinkingAndAreGoneAfterTheirLifetime) {
    engine::ParticleSystem& ps = Add();
    ps.Emit(3);
    EXPECT_EQ(ps.particleCount(), 3);
    app().Step(29);
    // Half a second up: 3 units above the start, at half size (0.5 units, 5 pixels).
    const render_test::Box lit = render_test::LitBox(Frame());
    EXPECT_NEAR((lit.top + lit.bottom) / 2.0, 60.0, 1.5);
    EXPECT_NEAR(lit.height(), 5, 1);
    app().Step(31);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(render_test::LitBox(Frame()).width(), 0);
}

TEST_F(ParticleSystemTest, ATimeScaleOfZeroHoldsThemAndTheCapDropsTheOldest) {
    engine::ParticleSystem& ps = Add();
    ps.maxParticles = 4;
    ps.Emit(3);
    engine::Time::SetTimeScale(0.0f);
    app().Step(120);
    EXPECT_EQ(ps.particleCount(), 3);
    engine::Time::SetTimeScale(1.0f);
    app().Step(30);
    ps.Emit(3);
    EXPECT_EQ(ps.particleCount(), 4);
    // The three newest are still young after the first ones would have gone.
    app().Step(40);
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(ParticleSystemTest, DisablingClearsThemAndACopyStartsEmpty) {
    engine::ParticleSystem& ps = Add();
    ps.Emit(5);
    engine::ParticleSystem& copy = engine::Object::Instantiate(ps);
    EXPECT_EQ(copy.particleCount(), 0);
    EXPECT_EQ(copy.lifetime, ps.lifetime);
    ps.SetEnabled(false);
    EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
