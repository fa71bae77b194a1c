// Size of a drawing surface in whole pixels.
#pragma once

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace engine
