// Names and ids from the last segment of a path or URL.
#include "game/core/FileUtils.h"

#include <gtest/gtest.h>

using game::FileUtils;

// Runs each input through both helpers. The name is the last segment up to its first dot, trimmed
// of outer spaces, and is empty when there is no dot or nothing before it.
TEST(FileUtils, NameAndIdFromTheLastSegment) {
    const struct {
        const char* input;
        const char* name;
        // Each run of spaces and hyphens becomes one underscore: "a-b c - d" gives "a_b_c_d".
        const char* id;
    } cases[] = {
        {"https://cdn.example.com/songs/My Song - Remix.ogg", "My Song - Remix", "My_Song_Remix"},
        {"Bundles/week_1/Bopeebo_Inst.ogg", "Bopeebo_Inst", "Bopeebo_Inst"},
        {"Song.tar.gz", "Song", "Song"},
        {"folder/  Spaced Name .ogg", "Spaced Name", "Spaced_Name"},
        {"a-b c - d.txt", "a-b c - d", "a_b_c_d"},
        {"folder.v2/no-extension", "", ""},
        {"folder/", "", ""},
        {".hidden", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(FileUtils::GetNameByPath(c.input), c.name);
        EXPECT_EQ(FileUtils::GetIdByPath(c.input), c.id);
    }
}
