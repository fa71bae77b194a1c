// Reading and parsing authored data files.
#include "game/data/AssetDocument.h"

#include "engine/platform/AppPaths.h"
#include "game/data/AssetLoadError.h"
#include "game/data/JsonPathTracker.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace game {

namespace {

// Drops the library's "[json.exception.<kind>.<n>] " prefix.
std::string WithoutLibraryPrefix(std::string_view message) {
    // Cuts after the first "] ", so "[json.exception.parse_error.101] parse error" becomes "parse
    // error"; a message without that mark is kept whole.
    if (const auto end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
    return std::string(message);
}

}  // namespace

AssetDocument AssetDocument::Open(const std::filesystem::path& file, std::string label) {
    std::error_code error;
    // With an error code the check gives false for a missing file instead of throwing a filesystem
    // error, so callers see only AssetLoadError. Folders are refused here too.
    if (!std::filesystem::is_regular_file(file, error)) throw AssetLoadError(label + ": cannot be read");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetLoadError(label + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes this check; the parser then refuses its empty text as a syntax error.
    if (in.bad()) throw AssetLoadError(label + ": cannot be read");
    // The temporary string lives until FromText returns, so the view it is given stays valid
    // throughout the parse.
    return FromText(text.str(), std::move(label));
}

AssetDocument AssetDocument::OpenPackaged(std::string_view fileName) {
    return Open(engine::AppPaths::AssetsFolder() / fileName, "assets/" + std::string(fileName));
}

AssetDocument AssetDocument::FromText(std::string_view text, std::string label) {
    std::shared_ptr<const nlohmann::json> json;
    // Declared outside the try block so that the handler below can still read the path the parser
    // callback had reached.
    JsonPathTracker where;
    // parse_error derives from the library's exception class, so its handler has to come first.
    try {
        json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, where.Callback()));
    } catch (const nlohmann::json::parse_error& error) {
        // A syntax error says where by line and column.
        throw AssetLoadError(label + ": " + WithoutLibraryPrefix(error.what()));
    } catch (const nlohmann::json::exception& error) {
        // Any other refusal of the library (a number beyond a double, ...) says where by field.
        throw AssetLoadError(JsonFieldReader::Message(label, where.Path(), WithoutLibraryPrefix(error.what())));
    }
    return AssetDocument(std::move(json), std::move(label));
}

JsonFieldReader AssetDocument::Root() const { return JsonFieldReader(json_, *json_, label_, ""); }

AssetDocument::AssetDocument(std::shared_ptr<const nlohmann::json> json, std::string label)
    : json_(std::move(json)), label_(std::move(label)) {}

}  // namespace game
