// Draws one sprite at its object's transform: pivot, scale, rotation, colour, flips, sorting.
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer2D.h"

namespace engine {

namespace {

// Combines the object's transform, the pose and the flips into one world rectangle, used for
// drawing, bounds and hit tests. WorldQuad is the shared step: Draw passes its result to the draw
// list, bounds turns its corners with Rotate, and ContainsPoint turns a world point back by the
// same angle. A change to placement therefore belongs in WorldQuad, or the three would disagree.
Vector2 Rotate(Vector2 v, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

SpriteRenderer::~SpriteRenderer() {
    // Normally gone since OnDisable; this covers a renderer freed without its hooks.
    if (Renderer2D* renderer = Renderer2D::current()) renderer->Unregister(*this);
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // Only a zero size is filled in, so one chosen earlier with SetSize is kept.
    if (mode == SpriteDrawMode::Sliced && size_ == Vector2::zero() && sprite_) size_ = sprite_->size();
    drawMode_ = mode;
}

Vector2 SpriteRenderer::drawSize() const {
    if (!sprite_) return {};
    return drawMode_ == SpriteDrawMode::Sliced ? size_ : sprite_->size();
}

SpriteRenderer::Quad SpriteRenderer::WorldQuad() const {
    const Vector3 scale = transform().lossyScale();
    const Vector2 base = drawSize();
    // The offset goes through the transform, so it turns and scales with the object. A base width
    // of 2 at object scale 3 and pose scale 0.5, flipped, gives -3.
    return {transform().TransformPoint(pose_.offset), transform().rotation() + pose_.rotation,
            {base.x * scale.x * pose_.scale.x * (flipX_ ? -1.0f : 1.0f),
             base.y * scale.y * pose_.scale.y * (flipY_ ? -1.0f : 1.0f)}};
}

Rect SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    const Quad quad = WorldQuad();
    const Vector2 pivot = sprite_->pivot();
    // Sides are measured from the pivot: width 4 with pivot 0.5 runs from -2 to 2. A mirrored
    // width of -4 swaps them, which the min and max below put right.
    const float left = -pivot.x * quad.size.x;
    const float right = (1.0f - pivot.x) * quad.size.x;
    const float bottom = -pivot.y * quad.size.y;
    const float top = (1.0f - pivot.y) * quad.size.y;
    const std::array<Vector2, 4> corners{Vector2{left, bottom}, Vector2{right, bottom}, Vector2{left, top},
                                         Vector2{right, top}};
    // Starts from a real corner, since starting from zero would stretch the box to the world
    // origin.
    Vector2 low = quad.pivot + Rotate(corners[0], quad.rotation);
    Vector2 high = low;
    for (const Vector2 corner : corners) {
        const Vector2 p = quad.pivot + Rotate(corner, quad.rotation);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool SpriteRenderer::ContainsPoint(Vector2 world) const {
    if (!sprite_) return false;
    const Quad quad = WorldQuad();
    // A rectangle with no area contains nothing, and the divisions below need sides that aren't
    // zero.
    if (quad.size.x == 0.0f || quad.size.y == 0.0f) return false;
    const Vector2 local = Rotate(world - quad.pivot, -quad.rotation);
    // Fractions of the rectangle; dividing by a mirrored side mirrors the point too.
    const float u = local.x / quad.size.x + sprite_->pivot().x;
    // With height 4 and pivot 0.5, a local y of 1 gives 0.75; with height -4 it gives 0.25.
    const float v = local.y / quad.size.y + sprite_->pivot().y;
    return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
}

void SpriteRenderer::Draw(RenderBackend& backend, const OrthographicCamera& camera) {
    if (!sprite_) return;
    const Quad quad = WorldQuad();
    DrawList(backend).DrawWorldSprite(*sprite_, camera, {quad.pivot, quad.rotation, quad.size, color_ * pose_.tint});
}

void SpriteRenderer::OnEnable() {
    // With no current renderer nothing is registered here.
    if (Renderer2D* renderer = Renderer2D::current()) renderer->Register(*this);
}

void SpriteRenderer::OnDisable() {
    if (Renderer2D* renderer = Renderer2D::current()) renderer->Unregister(*this);
}

}  // namespace engine
