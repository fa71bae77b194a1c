// An array of an MS-NRBF graph: its element type, shape and elements in row-major order.
#pragma once

#include "engine/serial/NrbfType.h"
#include "engine/serial/NrbfValue.h"

#include <cstdint>
#include <vector>

namespace engine {

// Wire values of BinaryArrayTypeEnumeration.
enum class NrbfArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

class NrbfArray {
public:
    explicit NrbfArray(NrbfType elementType, std::vector<NrbfValue> elements = {});

    const NrbfType& elementType() const { return elementType_; }
    const std::vector<NrbfValue>& elements() const { return elements_; }
    std::vector<NrbfValue>& elements() { return elements_; }

    NrbfArrayShape shape() const { return shape_; }
    // Empty for a one-dimensional array, whose length is the element count.
    const std::vector<std::int32_t>& lengths() const { return lengths_; }
    // Empty unless the shape is one of the offset kinds.
    const std::vector<std::int32_t>& lowerBounds() const { return lowerBounds_; }
    void SetShape(NrbfArrayShape shape, std::vector<std::int32_t> lengths, std::vector<std::int32_t> lowerBounds);

    static bool HasLowerBounds(NrbfArrayShape shape);

private:
    NrbfType elementType_;
    std::vector<NrbfValue> elements_;
    NrbfArrayShape shape_ = NrbfArrayShape::Single;
    std::vector<std::int32_t> lengths_;
    std::vector<std::int32_t> lowerBounds_;
};

}  // namespace engine
