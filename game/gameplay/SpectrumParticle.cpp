// Particle bursts on the spectrum's beats.
#include "game/gameplay/SpectrumParticle.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Delegate.h"
#include "game/gameplay/SpectrumExtend.h"

namespace game {

void SpectrumParticle::OnEnable() {
    SpectrumExtend::OnRhythmHandle.Add(engine::Delegate<void(float)>::Bind(this, &SpectrumParticle::OnRhythm));
}

void SpectrumParticle::OnDisable() {
    SpectrumExtend::OnRhythmHandle.Remove(engine::Delegate<void(float)>::Bind(this, &SpectrumParticle::OnRhythm));
}

void SpectrumParticle::RemapReferences(const engine::CloneMap& map) { map.Remap(ps); }

void SpectrumParticle::OnRhythm(float) {
    if (!ps) return;
    // The upper bound is left out; a range set upside down or empty emits min.
    const std::int32_t top = std::max(min, max - 1);
    ps->Emit(std::uniform_int_distribution<std::int32_t>(min, top)(random_));
}

}  // namespace game
