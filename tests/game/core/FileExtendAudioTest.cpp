// Audio loads: real OGG files, the 60 s floor, undecodable data and stalls, with the cache cleared on failure.
#include "game/core/FileExtend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "tests/game/core/FileExtendFixture.h"

using engine::PcmClip;
using engine::LogCapture;
using engine::LogLevel;
using testing_support::Received;

namespace {

using Clip = std::shared_ptr<PcmClip>;

// Steps song loads frame by frame and checks that a clip is handed over only when it decodes whole
// and is long enough. Some tests go through DOGet, which downloads into the data folder and then
// loads from there; others call DOLoadAudioClip on a file placed beforehand or on a source with no
// cached copy. Many failures share the status Fail, so the captured log line tells which step
// refused the data, and the presence of the file afterwards tells whether the cache was cleared.
class FileExtendAudioTest : public testing_support::FileExtendTest {
protected:
    // The two lengths sit one second either side of the 60 s floor. Serve just fills the map the
    // request handlers read, so the songs must be in it before a test asks for them.
    FileExtendAudioTest() {
        Serve("long_Inst.ogg", SilentOgg(61));
        Serve("short_Inst.ogg", SilentOgg(59));
    }

    LogCapture log_;
};

}  // namespace

TEST_F(FileExtendAudioTest, ASongOfSixtyOneSecondsLoadsAndStaysCached) {
    Received<Clip> received;
    Run(FileExtend::DOGet<PcmClip>(Into(received), "long_Inst.ogg", Url("/files/long_Inst.ogg")));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Success);
    ASSERT_NE(received.value, nullptr);
    // SilentOgg writes 61 * 8000 = 488000 mono samples, and 488000 / 8000 is exactly 61, so the
    // length can be compared without a tolerance.
    EXPECT_DOUBLE_EQ(received.value->length(), 61.0);
    EXPECT_EQ(received.value->name(), "long_Inst");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[FileHelper] DOLoadAudioClip: " + DataFile("long_Inst.ogg").string()));
    EXPECT_TRUE(std::filesystem::exists(DataFile("long_Inst.ogg")));
}

TEST_F(FileExtendAudioTest, ASongOfFiftyNineSecondsIsRejectedAndDeleted) {
    Received<Clip> received;
    Run(FileExtend::DOGet<PcmClip>(Into(received), "short_Inst.ogg", Url("/files/short_Inst.ogg")));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Fail);
    EXPECT_EQ(received.value, nullptr);
    // 59 s at 8000 samples a second gives the 472000 in the message. The doubled bracket belongs
    // to the expected text.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[[FileHelper] DOLoadAudioClip -> samples 472000 length :59 file://" +
                                                   DataFile("short_Inst.ogg").string()));
    // DOGet looks in the cache first, so a rejected song left here would be loaded and rejected
    // again on the next request.
    EXPECT_FALSE(std::filesystem::exists(DataFile("short_Inst.ogg")));
}

TEST_F(FileExtendAudioTest, WithoutTheDeleteFlagAFailedClipStaysCached) {
    Place(DataFile("short.ogg"), SilentOgg(59));
    Received<Clip> received;
    Run(FileExtend::DOLoadAudioClip(Into(received), Url("/files/short_Inst.ogg"), "short.ogg", false));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Fail);
    EXPECT_TRUE(std::filesystem::exists(DataFile("short.ogg")));
    // The cached name differs from the one in the address, and the handler counts every /files/
    // request, so zero hits shows that the clip came from the data folder.
    EXPECT_EQ(hits(), 0);
}

TEST_F(FileExtendAudioTest, DataThatIsNotAudioIsAFailedClip) {
    // The text begins with the four bytes that open a real OGG page, so looking at the start of
    // the file is not enough to reject it.
    Place(DataFile("broken.ogg"), "OggS but not really");
    Received<Clip> received;
    // The address leads to a good 61 s song, yet the load fails: a cached file is taken in place
    // of the address, with no second try over the network.
    Run(FileExtend::DOLoadAudioClip(Into(received), Url("/files/long_Inst.ogg"), "broken.ogg", true));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Fail);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOLoadAudioClip -> clip null:file://" +
                                                   DataFile("broken.ogg").string()));
    EXPECT_FALSE(std::filesystem::exists(DataFile("broken.ogg")));
}

TEST_F(FileExtendAudioTest, SourcesWithoutACacheFile) {
    Place(AssetFile("Bundles/week1/song_Inst.ogg"), SilentOgg(61));
    Received<Clip> packaged;
    Run(FileExtend::DOLoadAudioClip(Into(packaged), AssetFile("Bundles/week1/song_Inst.ogg").string(),
                                    "Bundles/week1/song_Inst.ogg", true));
    ASSERT_TRUE(StepUntil(packaged));
    EXPECT_EQ(packaged.status, FileStatus::Success);

    Received<Clip> remote;
    Run(FileExtend::DOLoadAudioClip(Into(remote), Url("/files/long_Inst.ogg"), "long_Inst.ogg", true));
    ASSERT_TRUE(StepUntil(remote));
    EXPECT_EQ(remote.status, FileStatus::Success);

    Received<Clip> missing;
    Run(FileExtend::DOLoadAudioClip(Into(missing), Url("/files/none.ogg"), "none.ogg", true));
    ASSERT_TRUE(StepUntil(missing));
    EXPECT_EQ(missing.status, FileStatus::Fail);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOLoadAudioClip: HTTP/1.1 404 Not Found\n" +
                                                   Url("/files/none.ogg")));

    Received<Clip> empty;
    Run(FileExtend::DOLoadAudioClip(Into(empty), "", "none.ogg", true));
    // No frame is stepped before this check, so the callback has to come while the coroutine is
    // being started.
    EXPECT_EQ(empty.status, FileStatus::Fail);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOLoadAudioClip: url is Null or empty"));
}

TEST_F(FileExtendAudioTest, AStalledAudioRequestTimesOutAfterFiveSeconds) {
    Received<Clip> received;
    Run(FileExtend::DOLoadAudioClip(Into(received), Url("/stall"), "stalled.ogg", true));
    // Unpaced frames let five seconds of game time pass quickly: 5 * 60 = 300 frames, well inside
    // the limit of 1000.
    ASSERT_TRUE(StepUntil(received, 1000, false));
    EXPECT_GE(frames_, 300);
    EXPECT_EQ(received.status, FileStatus::TimeOut);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOLoadAudioClip: " + Url("/stall") + " TimeOut"));
}

// A song cut at 80 % once played as a shorter song from the cache, at every start.
TEST_F(FileExtendAudioTest, ACachedSongCutShortIsRejectedAndDeleted) {
    const std::string song = SilentOgg(81);
    // Four fifths of 81 s is about 64.8 s, still above the floor, so the length check alone would
    // let the cut song through.
    Place(DataFile("cut_Inst.ogg"), song.substr(0, song.size() * 8 / 10));
    Received<Clip> received;
    Run(FileExtend::DOGet<PcmClip>(Into(received), "cut_Inst.ogg", Url("/files/cut_Inst.ogg")));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Fail);
    EXPECT_EQ(received.value, nullptr);
    // No song is served under this name, so a download would end in Fail as well; this line proves
    // that the cached file was read and refused.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOLoadAudioClip -> clip null:file://" +
                                                   DataFile("cut_Inst.ogg").string()));
    EXPECT_FALSE(std::filesystem::exists(DataFile("cut_Inst.ogg")));
}

TEST_F(FileExtendAudioTest, ADownloadedSongCutWithoutALengthIsNeverCached) {
    const std::string song = SilentOgg(81);
    Serve("cut_Inst.ogg", song.substr(0, song.size() * 8 / 10));
    Received<Clip> received;
    Run(FileExtend::DOGet<PcmClip>(Into(received), "cut_Inst.ogg", Url("/unsized/cut_Inst.ogg")));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Fail);
    // The message comes from the download step, not from DOLoadAudioClip, so the cut is noticed
    // before a file appears under the cache name.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DODownloadFile -> request error: The OGG data is cut short"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("cut_Inst.ogg")));
    EXPECT_TRUE(NoPartialFiles());
}
