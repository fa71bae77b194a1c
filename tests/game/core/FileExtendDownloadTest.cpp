// DODownload: the cache, the stall watch in game time, failures, refused names, aborts and one callback each.
#include "game/core/FileExtend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/game/core/FileExtendFixture.h"
#include "tests/support/WaitFor.h"

using engine::LogCapture;
using engine::LogLevel;
using testing_support::LoopbackHttpServer;
using testing_support::ReadFile;
using testing_support::Received;
using testing_support::TempDir;
using testing_support::WaitFor;
using testing_support::WriteFile;

namespace {

// Starts downloads as coroutines on the fixture's component, steps frames until the callback has
// filled a Received, then checks the status, the log, the cache file and that no partial file
// remains. Two clocks are at work: bytes arrive in real time, while the stall watch counts game
// time, 60 frames to the second. Tests that count frames therefore wait for bytes through
// BytesArrived before stepping. The transfer limits and the progress event are static; the fixture
// restores the limits, but tests that subscribe to the event clear it themselves.
class FileExtendDownloadTest : public testing_support::FileExtendTest {
protected:
    // The callback writes through a reference, so `received` has to outlive the download or the
    // component running it. The default limit of 10 s equals 600 frames.
    void Download(Received<std::string>& received, const std::string& fileName, const std::string& url,
                  float timeOut = 10.0f) {
        Run(FileExtend::DODownload(Into(received), fileName, url, timeOut));
    }

    // The running download has received at least `count` body bytes.
    static bool BytesArrived(std::uint64_t count) {
        // The handle is weak, so it is locked on each poll; once the transfer is gone the lock
        // yields null and the condition stays false. The condition steps no frame, so polling it
        // adds nothing to the stall watch.
        return WaitFor([count] {
            const auto running = FileExtend::request.lock();
            return running && running->downloadedBytes() >= count;
        });
    }

    LogCapture log_;
};

}  // namespace

TEST_F(FileExtendDownloadTest, ACachedFileCallsBackAtOnceWithoutTheNetwork) {
    WriteFile(DataFile("song_Inst.ogg"), "cached");
    Received<std::string> received;
    Download(received, "song_Inst.ogg", Url("/files/song_Inst.ogg"));
    // Checked without stepping a frame: a cached file is answered while the coroutine starts.
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::Success);
    EXPECT_EQ(received.value, DataFile("song_Inst.ogg").string());
    // The handler counts a request before it looks up the name, so even one answered with 404
    // would show here.
    EXPECT_EQ(hits(), 0);
}

TEST_F(FileExtendDownloadTest, DownloadsIntoTheCacheReportingProgressEachFrame) {
    Serve("song_Inst.ogg", LoopbackHttpServer::Pattern(LoopbackHttpServer::kFileSize));
    std::vector<float> progress;
    FileExtend::OnProcessChanged.Add({this, [&progress](float value) { progress.push_back(value); }});
    Received<std::string> received;
    Download(received, "song_Inst.ogg", Url("/files/song_Inst.ogg"));
    ASSERT_TRUE(StepUntil(received));
    // Ten more frames give a second callback the chance to appear before the count is checked.
    app().Step(10);

    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::Success);
    EXPECT_EQ(received.value, DataFile("song_Inst.ogg").string());
    EXPECT_EQ(ReadFile(DataFile("song_Inst.ogg")), LoopbackHttpServer::Pattern(LoopbackHttpServer::kFileSize));
    EXPECT_TRUE(NoPartialFiles());
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[FileHelper] DODownloadFile->url: " + Url("/files/song_Inst.ogg")));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Successfully downloaded and saved to " +
                                                  DataFile("song_Inst.ogg").string() + "\n url: "));
    // Has to stop the test when nothing was reported, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(progress.empty());
    // Equal neighbours pass, as a frame in which no bytes arrived may repeat the last value; a
    // step backwards does not.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 1.0f);
    // The handle expires when the last owner lets go, so a finished transfer is not kept alive.
    EXPECT_TRUE(FileExtend::request.expired());
    // The event outlives the test, while its subscriber refers to the local vector, so it must be
    // gone before the vector is.
    FileExtend::OnProcessChanged.Clear();
}

TEST_F(FileExtendDownloadTest, FailuresCallBackWithFailAndLeaveNoFile) {
    // Lines that stop after "request error: " leave the rest of the wording open, since it depends
    // on how the connection failed.
    const struct {
        std::string url;
        std::string line;
    } cases[] = {
        {"", "[FileHelper] DODownloadFile: url is Null or empty"},
        {Url("/files/missing.ogg"), "[FileHelper] DODownloadFile -> request error: HTTP/1.1 404 Not Found " +
                                        Url("/files/missing.ogg")},
        {Url("/cut"), "[FileHelper] DODownloadFile -> request error: "},
        {"ftp://127.0.0.1/song.ogg", "only http and https addresses are downloaded ftp://127.0.0.1/song.ogg"},
        {"file://" + DataFile("elsewhere.ogg").string(), "only http and https addresses are downloaded"},
        {"http://127.0.0.1:1/song.ogg", "[FileHelper] DODownloadFile -> request error: "},
    };
    WriteFile(DataFile("elsewhere.ogg"), "a local file");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Several cases expect the same opening words, so a line left by an earlier case would
        // satisfy a later one.
        log_.Clear();
        Received<std::string> received;
        Download(received, "song.ogg", c.url);
        ASSERT_TRUE(StepUntil(received));
        app().Step(3);
        EXPECT_EQ(received.calls, 1);
        EXPECT_EQ(received.status, FileStatus::Fail);
        EXPECT_EQ(received.value, "");
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.line));
        EXPECT_FALSE(std::filesystem::exists(DataFile("song.ogg")));
        EXPECT_TRUE(NoPartialFiles());
    }
}

// Each of these once left a file at the cache path that every later start took for complete.
TEST_F(FileExtendDownloadTest, BadBodiesEndAsFailuresWithNoFileAndNoPartialFile) {
    using namespace std::chrono_literals;
    Serve("big.bin", LoopbackHttpServer::Pattern(5000));
    // The 5000 byte body is over this cap. It is requested once with a length and once without,
    // because a check of the announced length alone would miss the second.
    FileExtend::TransferLimits().maxBytes = 4000;
    // The deadline runs in real time. Each paced frame sleeps at least 5 ms, so 300 ms covers
    // about 60 frames, or 1 s of game time. That is far below the 600 frames of the stall limit,
    // so the TimeOut in the last case must come from the deadline.
    FileExtend::TransferLimits().deadline = 300ms;
    const struct {
        const char* name;
        std::string url;
        FileStatus status;
        std::string line;
    } cases[] = {
        {"announced length longer than sent", Url("/cut"), FileStatus::Fail, "1000 bytes remaining"},
        {"empty 200", Url("/empty"), FileStatus::NotFound, "[FileHelper] DODownloadFile -> request error: The body is empty"},
        {"announced body over the cap", Url("/files/big.bin"), FileStatus::Fail, "larger than the limit of 4000 bytes"},
        {"unannounced body over the cap", Url("/unsized/big.bin"), FileStatus::Fail, "larger than the limit of 4000 bytes"},
        {"trickle past the deadline", Url("/trickle"), FileStatus::TimeOut, "[FileHelper] DODownloadFile -> TimeOut: "},
    };
    // One chunk lets the trickle begin and then leaves it waiting, so its body is still incomplete
    // when the deadline passes.
    server().AllowChunks(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        Received<std::string> received;
        Download(received, "download.bin", c.url);
        ASSERT_TRUE(StepUntil(received));
        EXPECT_EQ(received.calls, 1);
        EXPECT_EQ(received.status, c.status);
        EXPECT_EQ(received.value, "");
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.line));
        EXPECT_FALSE(std::filesystem::exists(DataFile("download.bin")));
        EXPECT_TRUE(NoPartialFiles());
    }
}

// Without a length a cut is the end of the body as far as HTTP goes; only the OGG shows it.
TEST_F(FileExtendDownloadTest, AWholeOggDownloadMustReachTheEndOfItsStream) {
    // Two seconds are enough, as the 60 s floor belongs to loading a clip and not to downloading
    // one.
    const std::string song = SilentOgg(2.0);
    Serve("cut.ogg", song.substr(0, song.size() * 8 / 10));
    Serve("whole.ogg", song);
    // The same cut file is requested under both checks: it fails as WholeOgg and is stored as
    // NotEmpty, so the check decides the outcome and not the transfer.
    const struct {
        const char* name;
        FileExtend::CacheCheck check;
        FileStatus status;
    } cases[] = {
        {"cut.ogg", FileExtend::CacheCheck::WholeOgg, FileStatus::Fail},
        {"whole.ogg", FileExtend::CacheCheck::WholeOgg, FileStatus::Success},
        {"cut.ogg", FileExtend::CacheCheck::NotEmpty, FileStatus::Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        // A copy left in the cache would be answered without a transfer, and cut.ogg is used
        // twice. Removing a file that does not exist is no error.
        std::filesystem::remove(DataFile(c.name));
        Received<std::string> received;
        Run(FileExtend::DODownload(Into(received), c.name, Url(std::string("/unsized/") + c.name), 10.0f, c.check));
        ASSERT_TRUE(StepUntil(received));
        EXPECT_EQ(received.status, c.status);
        EXPECT_EQ(std::filesystem::exists(DataFile(c.name)), c.status == FileStatus::Success);
        // Compared in both directions: the message must appear on failure and must be absent on
        // success.
        EXPECT_EQ(log_.Contains(LogLevel::Error, "The OGG data is cut short"), c.status == FileStatus::Fail);
        EXPECT_TRUE(NoPartialFiles());
    }
}

TEST_F(FileExtendDownloadTest, AStallTimesOutAfterTheLimitInGameTime) {
    Received<std::string> received;
    Download(received, "song.ogg", Url("/stall"));
    // Bytes that arrive during the count would be progress and start it again, so they have to be
    // in before the first frame for the upper bound to hold.
    ASSERT_TRUE(BytesArrived(LoopbackHttpServer::kStallSize / 2));
    ASSERT_TRUE(StepUntil(received, 2000, false));
    // 10 s at 60 frames a second is 600; the two extra frames leave room for the start and for the
    // callback.
    EXPECT_GE(frames_, 600);
    EXPECT_LE(frames_, 602);
    app().Step(3);
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::TimeOut);
    EXPECT_EQ(received.value, "");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DODownloadFile -> TimeOut: " + DataFile("song.ogg").string()));
    EXPECT_FALSE(std::filesystem::exists(DataFile("song.ogg")));
    EXPECT_TRUE(NoPartialFiles());
}

TEST_F(FileExtendDownloadTest, TheWatchStandsStillWhileTheTimeScaleIsZero) {
    Received<std::string> received;
    Download(received, "song.ogg", Url("/stall"));
    ASSERT_TRUE(BytesArrived(LoopbackHttpServer::kStallSize / 2));
    engine::Time::SetTimeScale(0.0f);
    // 1500 frames would be 25 s at normal speed, two and a half times the limit, yet the callback
    // must stay away.
    EXPECT_FALSE(StepUntil(received, 1500, false));
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(StepUntil(received, 2000, false));
    EXPECT_EQ(received.status, FileStatus::TimeOut);
    // frames_ runs on over both calls: 1500 frames at scale zero, then nearly the whole limit
    // again, with one frame of tolerance. Had the first stretch counted, the total would be lower.
    EXPECT_GE(frames_, 1500 + 599);
}

TEST_F(FileExtendDownloadTest, ATrickleThatKeepsMovingNeverTimesOut) {
    Received<std::string> received;
    Download(received, "song.ogg", Url("/trickle"));
    // Ends one chunk early, so the body is still open at each check that the download has not
    // finished.
    for (int chunk = 1; chunk < LoopbackHttpServer::kTrickleChunks; ++chunk) {
        server().AllowChunks(1);
        // The count is cumulative: chunk 3 waits for three chunks' worth of bytes. Stepping before
        // they arrive could join two stretches into 480 + 480 = 960 frames without progress, which
        // is past the limit of 600.
        ASSERT_TRUE(BytesArrived(chunk * LoopbackHttpServer::kTrickleChunkSize));
        // 8 s without progress each time: 32 s in all, far past the 10 s limit.
        app().Step(480);
        ASSERT_FALSE(received.done()) << "chunk " << chunk;
    }
    server().AllowChunks(1);
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Success);
    EXPECT_EQ(ReadFile(DataFile("song.ogg")).size(),
              LoopbackHttpServer::kTrickleChunks * LoopbackHttpServer::kTrickleChunkSize);
}

TEST_F(FileExtendDownloadTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    // Supplies an absolute path outside the data folder, and must still be empty at the end.
    const TempDir outside;
    Serve("evil.ogg", "payload");
    // Backslash forms are refused too, also where the platform treats a backslash as an ordinary
    // character. A plain subfolder is refused here, although loads accept one.
    const std::string names[] = {
        "../evil.ogg", "../../evil.ogg", (outside / "evil.ogg").string(), "sub/evil.ogg", "sub\\evil.ogg",
        "..\\evil.ogg", "", ".", "..",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log_.Clear();
        Received<std::string> received;
        Download(received, name, Url("/files/evil.ogg"));
        ASSERT_TRUE(StepUntil(received));
        EXPECT_EQ(received.status, FileStatus::Fail);
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DODownloadFile: file name \"" + name + "\" refused"));
    }
    // The file is being served, so a request would have succeeded; zero hits shows that the name
    // is checked before the network is used.
    EXPECT_EQ(hits(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}

TEST_F(FileExtendDownloadTest, TwoDownloadsOfOneFileShareTheTransfer) {
    Serve("song.ogg", LoopbackHttpServer::Pattern(5000));
    Received<std::string> first;
    Received<std::string> second;
    Download(first, "song.ogg", Url("/files/song.ogg"));
    // Starts with no frame in between, so the first transfer cannot have been completed and called
    // back yet.
    Download(second, "song.ogg", Url("/files/song.ogg"));
    ASSERT_TRUE(StepUntil(first));
    ASSERT_TRUE(StepUntil(second));
    EXPECT_EQ(first.status, FileStatus::Success);
    EXPECT_EQ(second.status, FileStatus::Success);
    EXPECT_EQ(ReadFile(DataFile("song.ogg")), LoopbackHttpServer::Pattern(5000));
    // One request serves two callbacks; a second transfer would also have written to the same
    // cache path.
    EXPECT_EQ(hits(), 1);
}

TEST_F(FileExtendDownloadTest, StartingADownloadLeavesAnotherRunning) {
    Serve("voices.ogg", "voices");
    Received<std::string> stalled;
    Received<std::string> other;
    Download(stalled, "inst.ogg", Url("/stall"));
    Download(other, "voices.ogg", Url("/files/voices.ogg"));
    // The other download has to finish within the stalled one's 600 frames, which paced stepping
    // stretches to at least 3 s of real time.
    ASSERT_TRUE(StepUntil(other));
    EXPECT_EQ(other.status, FileStatus::Success);
    EXPECT_FALSE(stalled.done());
}

TEST_F(FileExtendDownloadTest, AbortDownloadEndsTheRunningDownloadWithFail) {
    // With nothing running the call does nothing and logs nothing.
    FileExtend::AbortDownload();
    EXPECT_FALSE(log_.Contains("AbortDownload"));

    Received<std::string> received;
    Download(received, "song.ogg", Url("/stall"));
    // Makes sure that a transfer is under way, so that the abort has something to end.
    ASSERT_TRUE(BytesArrived(1));
    FileExtend::AbortDownload();
    // Looked for before a frame is stepped, so the line has to come from the call itself.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[FileHelper] AbortDownload"));
    ASSERT_TRUE(StepUntil(received));
    app().Step(3);
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::Fail);
    EXPECT_TRUE(NoPartialFiles());
    EXPECT_FALSE(std::filesystem::exists(DataFile("song.ogg")));
}

TEST_F(FileExtendDownloadTest, ADownloadStopsWithTheComponentItRunsOn) {
    Received<std::string> received;
    Download(received, "song.ogg", Url("/stall"));
    ASSERT_TRUE(BytesArrived(1));
    EXPECT_EQ(FileExtend::instance, &files());
    engine::Object::DestroyImmediate(files().gameObject());
    // These checks follow without a frame in between: destroying the component at once clears the
    // instance, releases the transfer and removes its partial file.
    EXPECT_EQ(FileExtend::instance, nullptr);
    EXPECT_TRUE(FileExtend::request.expired());
    EXPECT_TRUE(NoPartialFiles());
    app().Step(3);
    // The coroutine is dropped, not completed, so its callback is not called at all; code waiting
    // for one must not outlive the component.
    EXPECT_FALSE(received.done());
}

TEST_F(FileExtendDownloadTest, AnExceptionDuringTheTransferEndsWithException) {
    // The event is raised inside the download's coroutine, so what a subscriber throws ends that
    // download. The stalled address cannot complete by itself, which leaves the exception as the
    // cause.
    FileExtend::OnProcessChanged.Add({this, [](float) { throw std::runtime_error("subscriber broke"); }});
    Received<std::string> received;
    Download(received, "song.ogg", Url("/stall"));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::Exception);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "subscriber broke"));
    EXPECT_TRUE(NoPartialFiles());
    // Left in place, the throwing subscriber would break the downloads of later tests in the same
    // process.
    FileExtend::OnProcessChanged.Clear();
}
