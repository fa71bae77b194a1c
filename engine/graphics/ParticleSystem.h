// A particle effect: bursts of sprite particles that fly out from the object, fall and fade away.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/Drawable.h"
#include "engine/media/Sprite.h"

namespace engine {

// Particles live in world space: once emitted they no longer follow the object. They move in
// Update by the frame's game time, so a time scale of 0 holds them where they are. Drawn while
// enabled on an active object, like a sprite renderer; disabling clears them.
class ParticleSystem : public Component, public Drawable {
public:
    ParticleSystem() = default;
    // A copy has the settings and none of the particles.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // None draws nothing.
    std::optional<Sprite> sprite;
    // Seconds of game time from birth to gone.
    float lifetime = 1.0f;
    // Units per second, picked per particle.
    float minSpeed = 1.0f;
    float maxSpeed = 3.0f;
    // Degrees counter-clockwise from +x, and the width of the cone around it.
    float direction = 90.0f;
    float spread = 360.0f;
    // The sprite's own size is scaled by this at birth and shrinks to nothing at the end.
    float startScale = 1.0f;
    Vector2 gravity{0.0f, -4.0f};
    // Its alpha fades to 0 over each particle's life.
    Color color = Color::white();
    // Emitting beyond it drops the oldest particles.
    int maxParticles = 100;

    void Emit(int count);
    void Clear() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    int sortingLayer() const override { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    long long creationOrder() const override { return GetInstanceID(); }

    void Draw(RenderBackend& backend, const OrthographicCamera& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
    };

    std::vector<Particle> particles_;
    std::minstd_rand random_{std::random_device{}()};
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
