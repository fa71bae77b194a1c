// Packaged resources: extension lookup by type, missing and unsupported ones, and names kept inside the assets folder.
#include "game/core/FileExtend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Texture.h"
#include "tests/game/core/FileExtendFixture.h"

using engine::LogCapture;
using engine::LogLevel;
using testing_support::Received;

namespace {

// Loads packaged files through the DOGetRes coroutine and compares the reported status and value
// with what was placed in the assets folder. Get is the common path: it starts the coroutine with
// a callback that fills a Received, steps frames until the callback has come, and hands back the
// result. Tests that care about when the callback comes start the coroutine themselves. Log lines
// are captured for the whole life of the fixture, since refusals and decode errors are told apart
// by their text.
class FileExtendResourceTest : public testing_support::FileExtendTest {
protected:
    template <class T>
    Received<FileExtend::Loaded<T>> Get(const std::string& name) {
        Received<FileExtend::Loaded<T>> received;
        Run(FileExtend::DOGetRes<T>(Into(received), name));
        // A failed wait is reported with the resource name but does not stop the test, so the
        // caller's own checks still run on the unfilled result.
        EXPECT_TRUE(StepUntil(received)) << name;
        return received;
    }

    LogCapture log_;
};

}  // namespace

// "texts/en" exists as both .json and .txt, and the .json must win. "texts/vi" falls through to
// .txt, and "texts/raw" has no extension on disk, so the bare name must be tried too.
TEST_F(FileExtendResourceTest, TextIsFoundWithTheExtensionItsAssetLost) {
    Place(AssetFile("texts/en.json"), "{\"items\":[]}");
    Place(AssetFile("texts/en.txt"), "plain");
    Place(AssetFile("texts/vi.txt"), "xin chao");
    Place(AssetFile("texts/raw"), "exact");
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"texts/en", "{\"items\":[]}"}, {"texts/vi", "xin chao"}, {"texts/raw", "exact"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = Get<std::string>(c.name);
        EXPECT_EQ(text.status, FileStatus::Success);
        EXPECT_EQ(text.value, c.text);
        // Bytes must go through the same lookup as text, so both types have to pick the same file
        // for one name.
        const auto bytes = Get<FileExtend::Bytes>(c.name);
        EXPECT_EQ(bytes.status, FileStatus::Success);
        EXPECT_EQ(std::string(bytes.value.begin(), bytes.value.end()), c.text);
    }
}

TEST_F(FileExtendResourceTest, AudioAndTexturesDecodeFromTheirFiles) {
    Place(AssetFile("tracks/menu.ogg"), SilentOgg(2));
    Place(AssetFile("ui/icon.png"), Png(4, 8));
    const auto clip = Get<engine::PcmClip>("tracks/menu");
    EXPECT_EQ(clip.status, FileStatus::Success);
    ASSERT_NE(clip.value, nullptr);
    EXPECT_DOUBLE_EQ(clip.value->length(), 2.0);
    const auto texture = Get<engine::Texture>("ui/icon");
    EXPECT_EQ(texture.status, FileStatus::Success);
    ASSERT_NE(texture.value, nullptr);
    // Png(4, 8) is 4 wide and 8 high; checking the 8 would show up swapped sides.
    EXPECT_EQ(texture.value->height(), 8);
}

TEST_F(FileExtendResourceTest, TheResultComesInALaterFrame) {
    Place(AssetFile("texts/en.txt"), "later");
    Received<std::string> received;
    Run(FileExtend::DOGetRes<std::string>(Into(received), "texts/en"));
    // Run has returned but no frame has been stepped, so a caller may not count on the value being
    // there straight after starting the load.
    EXPECT_FALSE(received.done());
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.value, "later");
}

TEST_F(FileExtendResourceTest, MissingBrokenUnsupportedAndEscapingNames) {
    Place(AssetFile("tracks/broken.ogg"), "not vorbis");
    // The file really exists, so a Fail for the names below comes from refusing the name and not
    // from finding nothing.
    Place(DataFile("secret.txt"), "private");
    EXPECT_EQ(Get<std::string>("texts/none").status, FileStatus::NotFound);
    EXPECT_EQ(Get<engine::PcmClip>("tracks/none").status, FileStatus::NotFound);
    // A file that is found but cannot be decoded gives Fail, where an absent one gives NotFound.
    EXPECT_EQ(Get<engine::PcmClip>("tracks/broken").status, FileStatus::Fail);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOGetRes: tracks/broken "));

    Received<std::shared_ptr<int>> unsupported;
    Run(FileExtend::DOGetRes<int>(Into(unsupported), "texts/en"));
    // No frames are stepped here: an unsupported type must report once, by the time Run returns.
    EXPECT_EQ(unsupported.calls, 1);
    EXPECT_EQ(unsupported.status, FileStatus::Fail);

    // Climbs one level and comes back down through the data folder's own name, which leads to
    // secret.txt when both folders share a parent.
    const std::string secret = "../" + DataFile("secret").parent_path().filename().string() + "/secret";
    // Besides the relative climb: an absolute path, a name that steps inside before it climbs out
    // (one ".." more than it has folders), and an empty name.
    for (const std::string& name : {secret, DataFile("secret").string(), std::string("texts/../../x"), std::string()}) {
        SCOPED_TRACE(name);
        const auto text = Get<std::string>(name);
        EXPECT_EQ(text.status, FileStatus::Fail);
        EXPECT_EQ(text.value, "");
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOGetRes: resource name \"" + name + "\" refused"));
    }
}
