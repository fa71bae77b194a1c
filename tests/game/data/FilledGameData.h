// A save with a value other than the initial one in every field, for round trips through a format.
#pragma once

#include "game/data/GameData.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class GameDataFiller {
public:
    void operator()(std::string_view name, std::int32_t& field) {
        field = name == "coin" ? std::numeric_limits<std::int32_t>::max()
                : name == "level" ? std::numeric_limits<std::int32_t>::min()
                                  : -7 * ++n_;
    }
    void operator()(std::string_view name, std::int64_t& field) {
        field = name == "_limitedDateTime" ? std::numeric_limits<std::int64_t>::max()
                                           : std::numeric_limits<std::int64_t>::min() + ++n_;
    }
    void operator()(std::string_view, float& field) { field = 1.25f + static_cast<float>(++n_) / 10.0f; }
    void operator()(std::string_view, double& field) { field = -0.1 * ++n_; }
    void operator()(std::string_view, bool& field) { field = !field; }
    void operator()(std::string_view, game::UnlockType& field) { field = static_cast<game::UnlockType>(++n_ % 6); }
    void operator()(std::string_view, std::optional<std::string>& field) {
        field = "text " + std::to_string(++n_) + " \xc3\xa9\xe2\x9c\x93 \"quoted\"\n";
    }
    void operator()(std::string_view, std::vector<std::int32_t>& field) { field = {++n_, 0, -n_}; }
    void operator()(std::string_view, std::optional<game::UserData>& field) {
        field.emplace();
        field->VisitFields(*this);
    }
    void operator()(std::string_view, std::optional<std::vector<game::SaveData>>& field) {
        static constexpr std::size_t kSizes[] = {1, 5, 17};
        field.emplace(kSizes[lists_++ % 3]);
        for (auto& item : *field) item.VisitFields(*this);
    }

private:
    int n_ = 0;
    int lists_ = 0;
};

// Lists of 1, 5 and 17 entries, extreme integers, non-ASCII texts; a few entries with no
// name, no or four ratings and kinds the enumeration does not name.
inline game::GameData FilledGameData() {
    game::GameData data;
    GameDataFiller filler;
    data.VisitFields(filler);
    auto& girls = *data.girl_characters;
    girls[1].bestRatings.clear();
    girls[2].bestRatings.push_back(4);
    girls[3].name.reset();
    girls[4].unlockType = static_cast<game::UnlockType>(9999);
    (*data.scenes)[16].unlockType = static_cast<game::UnlockType>(-42);
    return data;
}

}  // namespace testing_support
