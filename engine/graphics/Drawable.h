// What the 2D renderer draws in the world pass: anything with a sorting place and a Draw.
#pragma once

namespace engine {

class RenderBackend;
struct OrthographicCamera;

// Drawn in order of sortingLayer, then sortingOrder, then creationOrder (lower first, so
// later ones cover earlier ones).
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual int sortingLayer() const = 0;
    virtual int sortingOrder() const = 0;
    // Equal values keep the order the drawables were registered in.
    virtual long long creationOrder() const { return 0; }
    virtual void Draw(RenderBackend& backend, const OrthographicCamera& camera) = 0;
};

}  // namespace engine
