// Arrays of an MS-NRBF graph.
#include "engine/serial/NrbfArray.h"

#include <utility>

namespace engine {

// Takes over the element type and the flat elements by move; until SetShape is called, the array
// counts as Single with no lengths or lower bounds.
NrbfArray::NrbfArray(NrbfType elementType, std::vector<NrbfValue> elements)
    : elementType_(std::move(elementType)), elements_(std::move(elements)) {}

// Replaces all three together and checks none against the others or the element count.
void NrbfArray::SetShape(NrbfArrayShape shape, std::vector<std::int32_t> lengths, std::vector<std::int32_t> lowerBounds) {
    shape_ = shape;
    lengths_ = std::move(lengths);
    lowerBounds_ = std::move(lowerBounds);
}

bool NrbfArray::HasLowerBounds(NrbfArrayShape shape) {
    return shape == NrbfArrayShape::SingleOffset || shape == NrbfArrayShape::JaggedOffset ||
           shape == NrbfArrayShape::RectangularOffset;
}

}  // namespace engine
