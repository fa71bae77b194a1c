// Sprite particles emitted in bursts, moved by game time and faded over their life.
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer2D.h"

namespace engine {

// Emit appends particles at the object's world position, Update moves and ages them by game time,
// and Draw turns each into a world sprite that shrinks and fades with its age. Particles stay
// oldest first, since Emit adds at the back and Update's erasing keeps the order. OnEnable and
// OnDisable enter and remove the system from the current renderer; with none running it still
// simulates, and a renderer started later collects it. A copy seeds its own random generator.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      sprite(other.sprite),
      lifetime(other.lifetime),
      minSpeed(other.minSpeed),
      maxSpeed(other.maxSpeed),
      direction(other.direction),
      spread(other.spread),
      startScale(other.startScale),
      gravity(other.gravity),
      color(other.color),
      maxParticles(other.maxParticles),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_) {}

ParticleSystem::~ParticleSystem() {
    // Normally gone since OnDisable; this covers one freed without its hooks.
    if (Renderer2D* renderer = Renderer2D::current()) renderer->Unregister(*this);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || maxParticles <= 0) return;
    const Vector3 origin = transform().position();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // The random term runs from -0.5 to 0.5, so half the spread falls on either side:
        // direction 90 with spread 60 gives 60 to 120 degrees.
        const float angle = (direction + spread * (unit(random_) - 0.5f)) * Mathf::Deg2Rad;
        const float speed = minSpeed + (maxSpeed - minSpeed) * unit(random_);
        particles_.push_back({{origin.x, origin.y}, {std::cos(angle) * speed, std::sin(angle) * speed}});
    }
    const std::size_t limit = static_cast<std::size_t>(maxParticles);
    // The front holds the oldest: with a limit of 100 and 130 particles, the first 30 go.
    if (particles_.size() > limit) particles_.erase(particles_.begin(), particles_.end() - static_cast<std::ptrdiff_t>(limit));
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        // Velocity changes before position, so gravity already counts in this step: from rest, -4
        // over 0.5 s gives velocity -2 and a move of -1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleSystem::Draw(RenderBackend& backend, const OrthographicCamera& camera) {
    if (!sprite || particles_.empty() || !(lifetime > 0.0f)) return;
    DrawList list(backend);
    const Vector3 scale = transform().lossyScale();
    for (const Particle& p : particles_) {
        // The fraction of life remaining: age 0.5 of lifetime 2 gives 0.75. The clamp matters when
        // lifetime is lowered after the last Update.
        const float left = 1.0f - std::clamp(p.age / lifetime, 0.0f, 1.0f);
        const Vector2 size{sprite->size().x * scale.x * startScale * left, sprite->size().y * scale.y * startScale * left};
        list.DrawWorldSprite(*sprite, camera, {p.position, 0.0f, size, color.WithAlpha(color.a * left)});
    }
}

void ParticleSystem::OnEnable() {
    if (Renderer2D* renderer = Renderer2D::current()) renderer->Register(*this);
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    if (Renderer2D* renderer = Renderer2D::current()) renderer->Unregister(*this);
}

}  // namespace engine
