// Fuzz target for the authored data loaders: any text is loaded or refused with AssetLoadError
// by each of the five (songs, both character sides, configuration, bundles), never anything else.
#include "game/data/AssetDocument.h"
#include "game/data/AssetLoadError.h"
#include "game/data/BundlesDataConfigsLoader.h"
#include "game/data/CharactersAssetLoader.h"
#include "game/data/ConfigAssetLoader.h"
#include "game/data/ScenesAssetLoader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace {

using game::AssetDocument;
using Loader = std::function<void(const AssetDocument&)>;

// The character loader appears twice because the side is an argument. Results are thrown away,
// since only the errors that escape matter here.
const std::array<Loader, 5> kLoaders{
    [](const AssetDocument& d) { game::ScenesAssetLoader::Load(d); },
    [](const AssetDocument& d) { game::CharactersAssetLoader::Load(d, game::eCharacterType::boyfriend); },
    [](const AssetDocument& d) { game::CharactersAssetLoader::Load(d, game::eCharacterType::girlfriend); },
    [](const AssetDocument& d) { game::ConfigAssetLoader::Load(d); },
    [](const AssetDocument& d) { game::BundlesDataConfigsLoader::Load(d); },
};

// Aborting is what makes the fuzzer record the input as a crash. As it never returns, the code
// after a failed parse cannot run on an empty document.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "AssetLoadersFuzz: an error that is not AssetLoadError escaped: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<AssetDocument> document;
    try {
        // The view covers the raw bytes without a terminating null, so the length must travel with
        // it.
        document = AssetDocument::FromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const game::AssetLoadError&) {
        // Text refused as a document has nothing to offer the loaders, and counts as handled.
        return 0;
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    for (const Loader& load : kLoaders) {
        // Each loader has its own try block, so a refusal by one does not keep the others from
        // seeing the document.
        try {
            load(*document);
        } catch (const game::AssetLoadError&) {
        } catch (const std::exception& e) {
            Fail(e.what());
        }
    }
    return 0;
}
