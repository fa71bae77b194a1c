// Typed reading of the fields of an authored JSON object, with errors that say where.
#pragma once

#include "game/data/AssetEnumNames.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// Keys the reader is not asked for are ignored, as authoring tools leave extra keys
// behind. A missing required field or a value of the wrong kind raises AssetLoadError
// "<file>: <path>: <problem>", the path written like "songs[3].unlockPrice".
//
// Supported field types: std::int32_t, float, bool, std::string, std::optional<std::string>
// (null allowed), engine::Vector2 (as [x, y]), std::vector<std::string>,
// std::array<std::int32_t, 3>, and the enumerations of AssetEnumNames (by member name).
class JsonFieldReader {
public:
    // `value` lies inside `document`, which the reader keeps alive.
    JsonFieldReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value, std::string file,
                    std::string path);

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    bool Has(std::string_view key) const;

    template <class T>
    T Required(std::string_view key) const {
        if constexpr (std::is_enum_v<T>) {
            return RequiredEnum<T>(key);
        } else {
            return Read<T>(key);
        }
    }

    // Only a missing key gives the fallback; a value of the wrong kind still raises.
    template <class T>
    T Optional(std::string_view key, T fallback) const {
        return Has(key) ? Required<T>(key) : std::move(fallback);
    }

    // Text that must not be empty, for names and ids.
    std::string RequiredName(std::string_view key) const;

    JsonFieldReader Object(std::string_view key) const;
    // An array whose every element is an object; each reader's path ends in "key[i]".
    std::vector<JsonFieldReader> Objects(std::string_view key) const;
    // As Objects, and none when the key is missing.
    std::vector<JsonFieldReader> OptionalObjects(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    // The path of a field of this object.
    std::string PathOf(std::string_view key) const;

    // "<file>: <path>: <problem>", or "<file>: <problem>" at the top level.
    static std::string Message(std::string_view file, std::string_view path, std::string_view problem);

private:
    template <class T>
    T Read(std::string_view key) const;

    template <class E>
    E RequiredEnum(std::string_view key) const {
        const auto& names = AssetEnumNames<E>::names;
        if (const std::string* text = Text(key)) {
            for (const auto& entry : names) {
                if (entry.name == *text) return entry.value;
            }
        }
        std::string problem = "expected one of";
        for (std::size_t i = 0; i < names.size(); ++i) {
            problem += (i == 0 ? " \"" : ", \"") + std::string(names[i].name) + "\"";
        }
        Fail(key, problem);
    }

    // The field's value; raises when it is missing.
    const nlohmann::json& At(std::string_view key) const;
    // The field's text, or null when it is not a string; raises when it is missing.
    const std::string* Text(std::string_view key) const;
    std::vector<JsonFieldReader> ObjectsOf(std::string_view key, const nlohmann::json& array) const;

    std::shared_ptr<const nlohmann::json> document_;
    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

}  // namespace game
