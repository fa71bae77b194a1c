// The beat burst: how many particles a beat emits, and only while the burst is enabled.
#include "game/gameplay/SpectrumParticle.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "game/gameplay/SpectrumExtend.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameplayState.h"

namespace {

// Connects a burst to a particle system and drives it through the static beat handler, as the
// spectrum analysis would, but without any sound.
class SpectrumParticleTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    SpectrumParticleTest() {
        engine::GameObject& object = engine::GameObject::Create("Sparks");
        ps_ = &object.AddComponent<engine::ParticleSystem>();
        // Far above the 14 particles of the largest burst, so the cap cannot cut a count short.
        ps_->maxParticles = 1000;
        burst_ = &object.AddComponent<game::SpectrumParticle>();
        burst_->ps = ps_;
    }

    // Particles one beat emits.
    int Beat() {
        // Emptied first, so the count belongs to this beat alone. No frame runs between the call
        // and the count, so particles must be emitted inside the call itself.
        ps_->Clear();
        game::SpectrumExtend::OnRhythmHandle.Invoke(2.0f);
        return ps_->particleCount();
    }

    engine::ParticleSystem* ps_ = nullptr;
    game::SpectrumParticle* burst_ = nullptr;
};

TEST_F(SpectrumParticleTest, EveryBeatEmitsFiveToFourteenParticles) {
    std::set<int> counts;
    // The count is random. If the ten values are equally likely, the chance that 400 beats miss
    // one of them is around 10 * 0.9^400, which is negligible.
    for (int beat = 0; beat < 400; ++beat) counts.insert(Beat());
    EXPECT_EQ(*counts.begin(), 5);
    EXPECT_EQ(*counts.rbegin(), 14) << "the upper bound is left out";
    EXPECT_EQ(counts.size(), 10u);
}

TEST_F(SpectrumParticleTest, ADisabledBurstIgnoresTheBeats) {
    burst_->SetEnabled(false);
    EXPECT_EQ(Beat(), 0);
    // Switching the burst on again must restore its reaction, not just the enabled flag.
    burst_->SetEnabled(true);
    EXPECT_GE(Beat(), 5);
}

}  // namespace
