// Typed access to the values of a read MS-NRBF stream.
#include "engine/serial/NrbfDocument.h"

namespace engine {

// Finds a member by a linear scan of its class's names, and cuts an array's lengths and lower
// bounds out of the document's one shared dimension list as views, without copying.
std::optional<std::size_t> NrbfDocument::Object::Find(std::string_view name) const {
    const auto& names = class_->memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return std::nullopt;
}

std::span<const std::int32_t> NrbfDocument::Array::lengths() const {
    return std::span(document_->dimensions_).subspan(record_->firstDimension, record_->lengthCount);
}

std::span<const std::int32_t> NrbfDocument::Array::lowerBounds() const {
    // Bounds sit right after the lengths: with firstDimension 4 and lengthCount 2, they start at
    // index 6.
    return std::span(document_->dimensions_).subspan(record_->firstDimension + record_->lengthCount, record_->boundCount);
}

}  // namespace engine
