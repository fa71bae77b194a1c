// One authored data file, parsed, with the name its errors are reported under.
#pragma once

#include "game/data/JsonFieldReader.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class AssetDocument {
public:
    // A file that cannot be read or is not JSON raises AssetLoadError naming `label`.
    static AssetDocument Open(const std::filesystem::path& file, std::string label);
    // `fileName` inside the packaged resources; errors name it "assets/<fileName>", the
    // same on every machine.
    static AssetDocument OpenPackaged(std::string_view fileName);
    // Every refusal of the JSON library becomes AssetLoadError naming `label`: a syntax error
    // with its line and column, any other (a number beyond a double) with the field's path.
    static AssetDocument FromText(std::string_view text, std::string label);

    // The top-level value, which must be an object.
    JsonFieldReader Root() const;
    const std::string& label() const { return label_; }

private:
    AssetDocument(std::shared_ptr<const nlohmann::json> json, std::string label);

    std::shared_ptr<const nlohmann::json> json_;
    std::string label_;
};

}  // namespace game
