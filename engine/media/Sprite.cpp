// Shape checks for sprites.
#include "engine/media/Sprite.h"

#include <stdexcept>
#include <utility>

namespace engine {

// Ties a rectangle of a shared texture to a pivot and a scale. Both ways of making a sprite end in
// this constructor, so its checks hold for each one, and size() can divide by the scale.
Sprite::Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    if (!texture_) throw std::invalid_argument("sprite needs a texture");
    // Subtracting avoids overflow in x + width: with a texture 64 wide, a rectangle 16 wide may
    // start at 48 at most.
    if (rect_.width < 1 || rect_.height < 1 || rect_.x < 0 || rect_.y < 0 ||
        rect_.x > texture_->width() - rect_.width || rect_.y > texture_->height() - rect_.height)
        throw std::invalid_argument("sprite rectangle is not inside its texture");
    // Negated so that NaN is refused.
    if (!(pixelsPerUnit_ > 0.0f)) throw std::invalid_argument("sprite needs a positive pixels-per-unit");
}

Sprite Sprite::Create(std::shared_ptr<const Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("sprite needs a texture");
    const PixelRect whole{0, 0, texture->width(), texture->height()};
    return Sprite(std::move(texture), whole, pivot, pixelsPerUnit);
}

Vector2 Sprite::size() const {
    return {static_cast<float>(rect_.width) / pixelsPerUnit_, static_cast<float>(rect_.height) / pixelsPerUnit_};
}

}  // namespace engine
