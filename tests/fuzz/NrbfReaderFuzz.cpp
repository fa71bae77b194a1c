// Fuzz target for the save reader: any bytes are refused or read without a crash, and what is
// read can be written, and reads and writes back to the same bytes; the same for the save's
// records read straight from the bytes.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "game/data/GameDataCodec.h"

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

// The records take what the graph reader takes, or refuse it for a reason of their own.
void ReadRecords(std::string_view bytes, bool graphRead) {
    const auto read = game::GameDataCodec::Read(bytes);
    if (!read.ok()) {
        Expect(!read.error.empty(), "the records were refused without a message");
        Expect(graphRead != read.error.starts_with("byte "), "the stream and the graph reader disagree about the stream");
        return;
    }
    Expect(graphRead, "the records were read from bytes the graph reader refused");
    if (!read.data) return;
    const auto written = game::GameDataCodec::Encode(*read.data);
    const auto again = game::GameDataCodec::Read(written);
    Expect(again.ok() && again.data && again.length == written.size(), "the records did not read back");
    Expect(game::GameDataCodec::Encode(*again.data) == written, "writing the records read back changed the bytes");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = engine::NrbfReader::Read(bytes);
    ReadRecords(bytes, read.ok());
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
