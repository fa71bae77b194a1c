// Fuzz target for the save reader: any bytes are refused or read without a crash, and what is
// read can be written, and reads and writes back to the same bytes.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Expect(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "NrbfReaderFuzz: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = engine::NrbfReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.ok()) {
        Expect(!read.error.empty(), "refused without a message");
        return 0;
    }
    Expect(read.length <= size, "read past the input");
    const auto written = engine::NrbfWriter::Write(read.root);
    Expect(written.ok(), "the writer refused a graph the reader accepted");
    const auto again = engine::NrbfReader::Read(written.bytes);
    Expect(again.ok() && again.length == written.bytes.size(), "the reader refused what the writer wrote");
    const auto rewritten = engine::NrbfWriter::Write(again.root);
    Expect(rewritten.ok() && rewritten.bytes == written.bytes, "writing what was read back changed the bytes");
    return 0;
}
