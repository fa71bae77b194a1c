// Texture and sprite loads: decoded PNGs, failures, and the five-second stall limit.
#include "game/core/FileExtend.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "tests/game/core/FileExtendFixture.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Sprite;
using engine::Texture;
using testing_support::Received;

namespace {

// Downloads images from the fixture's local server through DOLoadTexture and DOLoadSprite and
// checks the decoded size, the status and the log line. The constructor serves one real PNG and
// one text file, so success and decode failure differ in the URL alone. Texture tests read status
// and value from a Received, whereas sprite tests go through LoadSprite, because that callback
// carries just an optional sprite.
class FileExtendTextureTest : public testing_support::FileExtendTest {
protected:
    FileExtendTextureTest() {
        Serve("cover.png", Png(30, 20));
        Serve("cover.txt", "not an image");
    }

    // The two optionals answer different questions. An empty outer one means the callback never
    // came within the wait; an empty inner one means it came and reported that no sprite could be
    // made.
    std::optional<std::optional<Sprite>> LoadSprite(const std::string& url) {
        // The sprite callback has no status to record, so this serves purely as a call counter
        // that StepUntil can wait on.
        Received<int> done;
        std::optional<Sprite> sprite;
        Run(FileExtend::DOLoadSprite(
            [&](std::optional<Sprite> loaded) {
                sprite = std::move(loaded);
                ++done.calls;
            },
            url));
        if (!StepUntil(done)) return std::nullopt;
        return sprite;
    }

    LogCapture log_;
};

}  // namespace

TEST_F(FileExtendTextureTest, LoadsAServedImage) {
    Received<std::shared_ptr<Texture>> received;
    Run(FileExtend::DOLoadTexture(Into(received), Url("/files/cover.png")));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Success);
    ASSERT_NE(received.value, nullptr);
    EXPECT_EQ(received.value->width(), 30);
    EXPECT_EQ(received.value->height(), 20);
    // The match is on exact text, including the two spaces before the URL.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[FileHelper] DOLoadTexture:  " + Url("/files/cover.png")));
}

TEST_F(FileExtendTextureTest, FailuresAndStalls) {
    const struct {
        std::string url;
        FileStatus status;
        // For the text file just the prefix is expected, which leaves the decoder's wording open.
        // The 404 and stall cases pin the whole line with its URL.
        std::string line;
    } cases[] = {
        {Url("/files/none.png"), FileStatus::Fail, "[FileHelper] DOLoadTexture: HTTP/1.1 404 Not Found\n" + Url("/files/none.png")},
        {Url("/files/cover.txt"), FileStatus::Fail, "[FileHelper] DOLoadTexture: "},
        {Url("/stall"), FileStatus::TimeOut, "[FileHelper] DOLoadTexture: " + Url("/stall") + " TimeOut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Without this the bare prefix expected for the text file would already be met by the 404
        // line from the case before it.
        log_.Clear();
        Received<std::shared_ptr<Texture>> received;
        Run(FileExtend::DOLoadTexture(Into(received), c.url));
        ASSERT_TRUE(StepUntil(received, 1000, c.status != FileStatus::TimeOut));
        EXPECT_EQ(received.status, c.status);
        // Holds for failure and timeout alike: no half-loaded texture is handed over.
        EXPECT_EQ(received.value, nullptr);
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.line));
    }
}

TEST_F(FileExtendTextureTest, ASpriteCoversTheWholeTextureFromItsLowerLeftCorner) {
    const auto loaded = LoadSprite(Url("/files/cover.png"));
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(loaded->has_value());
    // The first star opens the outer optional (the callback came), the second the inner one (a
    // sprite was made); both were asserted above.
    const Sprite& sprite = **loaded;
    // The rect follows from Png(30, 20): origin 0, 0 and the full 30 by 20 pixels.
    EXPECT_EQ(sprite.rect(), (Sprite::PixelRect{0, 0, 30, 20}));
    EXPECT_EQ(sprite.pivot(), engine::Vector2::zero());
    EXPECT_EQ(sprite.pixelsPerUnit(), 100.0f);

    const auto failed = LoadSprite(Url("/files/cover.txt"));
    // The callback must come even when decoding fails, or a caller waiting for it would hang.
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->has_value());
}
