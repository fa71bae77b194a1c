// Fuzz target for the chart reader: any text is refused with the reader's own errors or read
// without a crash, and what is read writes out as text the reader reads again.
#include "game/gameplay/chart/ChartJson.h"
#include "game/gameplay/chart/KessaSong.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, const char* detail) {
    std::fprintf(stderr, "ChartReaderFuzz: %s: %s\n", what, detail);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using game::Zorvik::Json::ChartJson;
    try {
        const auto root = ChartJson::Parse(text);
        try {
            ChartJson::Parse(ChartJson::Serialize(root));
        } catch (const std::exception& e) {
            Fail("the reader refused what the writer wrote", e.what());
        }
    } catch (const std::runtime_error&) {
        return 0;
    } catch (const std::exception& e) {
        Fail("the reader raised an error that is not its own", e.what());
    }
    // The model the game plays from; a short note entry is its documented refusal.
    try {
        const game::Zorvik::KessaSong song(text);
    } catch (const std::runtime_error&) {
    } catch (const std::out_of_range&) {
    } catch (const std::exception& e) {
        Fail("the chart model raised an error that is not its own", e.what());
    }
    return 0;
}
