// What a fill is painted with: one colour, or a linear or radial gradient between two.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace game::artgen {

using engine::Color;
using engine::Vector2;

class Paint {
public:
    Paint(Color color) : from_(color), to_(color) {}  // implicit, so a colour serves wherever a paint is asked for
    // from at `start`, to at `end`, projected along the line between them.
    static Paint Linear(Vector2 start, Color from, Vector2 end, Color to);
    // from at the centre, to at `radius` and beyond.
    static Paint Radial(Vector2 centre, float radius, Color from, Color to);

    Color At(float x, float y) const;
    // The same paint for a drawing whose points p are moved to p * scale + offset.
    Paint Mapped(float scale, Vector2 offset) const;
    bool isSolid() const { return kind_ == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };

    Kind kind_ = Kind::Solid;
    Color from_;
    Color to_;
    Vector2 start_{};
    Vector2 axis_{};
    float radius_ = 1.0f;
};

}  // namespace game::artgen
