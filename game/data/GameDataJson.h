// The save records as the JSON object the save tool prints and builds saves from.
#pragma once

#include "game/data/GameData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct GameDataJsonResult {
    std::optional<GameData> data;
    // Empty on success; otherwise the field's path and what is wrong with it.
    std::string error;
    bool ok() const { return error.empty(); }
};

// {"user": {...}, "boy_characters": [...], "girl_characters": [...], "scenes": [...]}: every
// stored field under its own name (the private statistics without "UserAnalysic+"), in file
// order, enumerations as integers, absent texts, arrays and records as null, date texts as
// stored. Floats print in their shortest exact form; NaN and the infinities, which JSON
// lacks, as the texts "NaN", "Infinity" and "-Infinity".
class GameDataJson {
public:
    static nlohmann::ordered_json ToJson(const GameData& data);
    // Indented; bytes of stored texts that are not UTF-8 print as U+FFFD.
    static std::string Dump(const GameData& data);

    // Fields the object lacks keep the records' initial values. Unknown fields are refused,
    // since they are most likely misspelt ones whose value would be lost, as are values of
    // the wrong type or out of the field's range. "NaN" reads as .NET's NaN, so that a dumped
    // save builds back to the same bytes.
    static GameDataJsonResult FromJson(const nlohmann::ordered_json& json);
    static GameDataJsonResult Parse(std::string_view text);
};

}  // namespace game
