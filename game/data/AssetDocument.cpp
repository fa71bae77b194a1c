// Reading and parsing authored data files.
#include "game/data/AssetDocument.h"

#include "engine/platform/AppPaths.h"
#include "game/data/AssetLoadError.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace game {

AssetDocument AssetDocument::Open(const std::filesystem::path& file, std::string label) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw AssetLoadError(label + ": cannot be read");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetLoadError(label + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AssetLoadError(label + ": cannot be read");
    return FromText(text.str(), std::move(label));
}

AssetDocument AssetDocument::OpenPackaged(std::string_view fileName) {
    return Open(engine::AppPaths::AssetsFolder() / fileName, "assets/" + std::string(fileName));
}

AssetDocument AssetDocument::FromText(std::string_view text, std::string label) {
    std::shared_ptr<const nlohmann::json> json;
    try {
        json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        // Drop the library's "[json.exception.parse_error.N] " prefix; the rest says where.
        std::string_view reason = error.what();
        if (const auto end = reason.find("] "); end != std::string_view::npos) reason.remove_prefix(end + 2);
        throw AssetLoadError(label + ": " + std::string(reason));
    }
    return AssetDocument(std::move(json), std::move(label));
}

JsonFieldReader AssetDocument::Root() const { return JsonFieldReader(json_, *json_, label_, ""); }

AssetDocument::AssetDocument(std::shared_ptr<const nlohmann::json> json, std::string label)
    : json_(std::move(json)), label_(std::move(label)) {}

}  // namespace game
