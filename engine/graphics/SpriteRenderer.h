// Draws one sprite at its object's transform: pivot, scale, rotation, colour, flips, sorting.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/SpritePose.h"
#include "engine/media/Sprite.h"
#include "engine/render/Rect.h"

namespace engine {

enum class SpriteDrawMode {
    // The sprite at its own size times the object's scale.
    Simple,
    // The sprite stretched to size() (world units) times the object's scale.
    Sliced,
};

// Drawn while enabled on an active object: it registers with the running Renderer2D on enable
// and leaves it on disable. Ties in sorting go by creation order.
class SpriteRenderer : public Component, public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::optional<Sprite> sprite) : sprite_(std::move(sprite)) {}
    // A copy draws the same, and registers when its own object wakes up.
    SpriteRenderer(const SpriteRenderer& other) = default;
    ~SpriteRenderer() override;

    const std::optional<Sprite>& sprite() const { return sprite_; }
    // No sprite draws nothing.
    void SetSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Mirror about the pivot.
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    int sortingLayer() const override { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    long long creationOrder() const override { return GetInstanceID(); }

    SpriteDrawMode drawMode() const { return drawMode_; }
    // Switching to Sliced with no size yet starts from the sprite's own size.
    void SetDrawMode(SpriteDrawMode mode);
    // World units at scale 1, used in Sliced mode; a negative side mirrors.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    const SpritePose& pose() const { return pose_; }
    void SetPose(const SpritePose& pose) { pose_ = pose; }

    // The sprite's world size at scale 1 in the current mode (zero with no sprite).
    Vector2 drawSize() const;
    // World box around what is drawn, rotation included; empty with no sprite.
    Rect bounds() const;
    // Whether a world point lies on the drawn sprite (its rectangle, turned with it).
    bool ContainsPoint(Vector2 world) const;

    void Draw(RenderBackend& backend, const OrthographicCamera& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Quad {
        Vector2 pivot;
        float rotation;
        Vector2 size;
    };
    // Where the drawn rectangle lies, in world terms.
    Quad WorldQuad() const;

    std::optional<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{};
    SpritePose pose_{};
};

}  // namespace engine
