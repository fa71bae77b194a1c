// The audio and visual offsets in the preferences: kept within ±500 ms, read clamped when the
// file holds more, and on disk as soon as they are set.
#include "game/data/TimingOffsets.h"

#include <gtest/gtest.h>

#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Preferences;
using game::TimingOffsets;

class TimingOffsetsTest : public ::testing::Test {
protected:
    TimingOffsetsTest() {
        engine::AppPaths::SetDataFolder(data_.path());
        Preferences::Reset();
    }
    ~TimingOffsetsTest() override {
        Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    const testing_support::TempDir data_;
};

struct Offset {
    const char* name;
    int (*read)();
    void (*write)(int);
    std::string_view key;
};
const Offset kOffsets[] = {
    {"audio", &TimingOffsets::AudioMs, &TimingOffsets::SetAudioMs, TimingOffsets::audioKey},
    {"visual", &TimingOffsets::VisualMs, &TimingOffsets::SetVisualMs, TimingOffsets::visualKey},
};

TEST_F(TimingOffsetsTest, AWrittenOffsetIsClampedAndOnDiskAtOnce) {
    struct Case {
        int written;
        int kept;
    };
    const Case cases[] = {{0, 0}, {15, 15}, {-40, -40}, {500, 500}, {501, 500}, {-501, -500}, {100000, 500}};
    for (const Offset& offset : kOffsets) {
        EXPECT_EQ(offset.read(), 0) << offset.name << " is 0 until set";
        for (const Case& c : cases) {
            offset.write(c.written);
            // Dropped without a save: only what reached the file is read again.
            Preferences::Reset();
            EXPECT_EQ(offset.read(), c.kept) << offset.name << " " << c.written;
            EXPECT_EQ(Preferences::GetInt(offset.key), c.kept) << offset.name << " " << c.written;
        }
    }
}

TEST_F(TimingOffsetsTest, AHandEditedValuePastTheRangeIsReadClamped) {
    for (const Offset& offset : kOffsets) {
        Preferences::SetInt(offset.key, 9000);
        EXPECT_EQ(offset.read(), 500) << offset.name;
        Preferences::SetInt(offset.key, -9000);
        EXPECT_EQ(offset.read(), -500) << offset.name;
    }
}

}  // namespace
