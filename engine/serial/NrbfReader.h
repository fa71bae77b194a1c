// Reads an MS-NRBF stream into an object graph or a flat document, refusing malformed or hostile input.
#pragma once

#include "engine/serial/NrbfDocument.h"
#include "engine/serial/NrbfValue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct NrbfReadLimits {
    // Longest chain of objects and arrays holding one another, and deepest nesting of inline
    // records. Destroying a graph recurses along such chains, so they are bounded.
    int maxDepth = 64;
    // Null runs let a few bytes claim many array slots; all arrays of a stream together may
    // hold this many slots per byte of input, plus the allowance.
    std::size_t slotsPerByte = 4;
    std::size_t slotAllowance = 4096;
    // Objects copy their class's member names and types, and records their library's name,
    // out of earlier records: a long name repeated by short records would otherwise grow
    // without bound. Bytes so copied per byte of input, plus the allowance.
    std::size_t copiedBytesPerByte = 16;
    std::size_t copyAllowance = 65536;
};

struct NrbfReadResult {
    NrbfValue root;
    // Bytes up to and including the message-end record; what follows it is not read.
    std::size_t length = 0;
    // Empty on success; otherwise why the stream was refused.
    std::string error;
    bool ok() const { return error.empty(); }
};

struct NrbfParseResult {
    // Views the bytes read; empty unless the stream was accepted.
    NrbfDocument document;
    std::size_t length = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};

class NrbfReader {
public:
    // Accepts the records a BinaryFormatter writes, in any well-formed arrangement (forward
    // references, repeated class records, null runs, strings shared by reference). Graphs
    // with cycles are refused: the shared-pointer model could never free them.
    static NrbfReadResult Read(std::string_view bytes, const NrbfReadLimits& limits = {});
    // The same reading, refusing the same streams with the same messages, into a flat document
    // instead of a graph: for readers that map the records to their own types at once.
    static NrbfParseResult Parse(std::string_view bytes, const NrbfReadLimits& limits = {});
};

}  // namespace engine
