// Difficulty names to indices.
#include "game/data/GameConfigs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Checks that difficulty names map to their position in the difficults list regardless of case,
// and that empty, unknown or space-padded names give 0, the index of easy.
TEST(GameConfigs, DifficultIndexIgnoresCaseAndFallsBackToEasy) {
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {"easy", 0}, {"normal", 1}, {"hard", 2},  {"Hard", 2},  {"NORMAL", 1},
        {"", 0},     {"expert", 0}, {" hard", 0}, {"hard ", 0},
    };
    for (const auto& [name, index] : cases) EXPECT_EQ(game::GameConfigs::GetDifficultIndex(name), index) << name;
    EXPECT_EQ(game::GameConfigs::difficults, (std::vector<std::string>{"easy", "normal", "hard"}));
}
