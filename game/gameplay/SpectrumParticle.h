// A burst of particles on every beat of the music.
#pragma once

// Scene wiring: ps (the particle effect that bursts).

#include <cstdint>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/ParticleSystem.h"

namespace game {

// Each beat emits min to max − 1 particles, picked at random.
class SpectrumParticle : public engine::Component {
public:
    engine::ObjectRef<engine::ParticleSystem> ps;  // scene
    std::int32_t min = 5;
    std::int32_t max = 15;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnRhythm(float level);

    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace game
