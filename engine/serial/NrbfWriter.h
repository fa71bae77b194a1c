// Writes an object graph as an MS-NRBF stream laid out the way .NET's BinaryFormatter lays it out.
#pragma once

#include "engine/serial/NrbfValue.h"

#include <string>

namespace engine {

struct NrbfWriteResult {
    std::string bytes;
    // Empty on success; otherwise what in the graph could not be written.
    std::string error;
    bool ok() const { return error.empty(); }
};

class NrbfWriter {
public:
    // The root is an object, an array or a string. A graph whose values do not fit their
    // declared member types is refused, as is one whose value types nest deeper than
    // kMaxInlineDepth.
    static NrbfWriteResult Write(const NrbfValue& root);

    static constexpr int kMaxInlineDepth = 64;
};

}  // namespace engine
