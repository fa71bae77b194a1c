// DOGet, DOLoad, DOLoadBytes and Get: cache first, download when missing, failed loads clear the cache.
#include "game/core/FileExtend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/game/core/FileExtendFixture.h"

using engine::LogCapture;
using engine::LogLevel;
using testing_support::LoopbackHttpServer;
using testing_support::Received;

namespace {

using Bytes = game::FileExtend::Bytes;

// Checks how bytes and texts are fetched: DOGet downloads a missing file into the data folder and
// reads it back, DOLoadBytes reads from the cache, the device or the network without storing, and
// Get chooses a source and starts the work itself. Each test runs a request as a coroutine, steps
// frames until its callback came, and compares value and status. The hit counter and the log show
// which source was used and which step failed, since the status alone often cannot.
Bytes AsBytes(const std::string& text) { return {text.begin(), text.end()}; }

class FileExtendGetTest : public testing_support::FileExtendTest {
protected:
    LogCapture log_;
};

}  // namespace

TEST_F(FileExtendGetTest, DownloadsOnceThenLoadsFromTheCache) {
    Serve("chart.json", "{\"song\":1}");
    Received<Bytes> first;
    Run(FileExtend::DOGet<Bytes>(Into(first), "chart.json", Url("/files/chart.json")));
    ASSERT_TRUE(StepUntil(first));
    EXPECT_EQ(first.status, FileStatus::Success);
    EXPECT_EQ(first.value, AsBytes("{\"song\":1}"));
    // The wording, "exit" included, is matched as it is logged, so a change to the message has to
    // be made here too.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[FileHelper] DOGet: fileName is not exit -> download"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[FileHelper] DOLoadBytes DONE file://" + DataFile("chart.json").string()));

    Received<Bytes> second;
    Run(FileExtend::DOGet<Bytes>(Into(second), "chart.json", Url("/files/chart.json")));
    ASSERT_TRUE(StepUntil(second));
    EXPECT_EQ(second.value, first.value);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[FileHelper] DOGet: chart.json is exit -> load"));
    // Still one request after two gets, so the second was answered from the data folder.
    EXPECT_EQ(hits(), 1);
}

TEST_F(FileExtendGetTest, AStalledDownloadTimesOutAfterTenSecondsAndLeavesNoFile) {
    Received<Bytes> received;
    Run(FileExtend::DOGet<Bytes>(Into(received), "song.ogg", Url("/stall")));
    ASSERT_TRUE(StepUntil(received, 2000, false));
    // 600 frames are the download's 10 s; the 5 s limit of a direct load would have ended the wait
    // after about 300.
    EXPECT_GE(frames_, 600);
    app().Step(3);
    // DOGet has a download step and a load step, and a failed download must not let the second one
    // call back as well.
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::TimeOut);
    EXPECT_TRUE(received.value.empty());
    EXPECT_FALSE(std::filesystem::exists(DataFile("song.ogg")));
    EXPECT_TRUE(NoPartialFiles());
}

TEST_F(FileExtendGetTest, ADownloadFailurePassesItsStatusOn) {
    Received<Bytes> missing;
    Run(FileExtend::DOGet<Bytes>(Into(missing), "missing.ogg", Url("/files/missing.ogg")));
    ASSERT_TRUE(StepUntil(missing));
    EXPECT_EQ(missing.status, FileStatus::Fail);

    Received<Bytes> escaping;
    Run(FileExtend::DOGet<Bytes>(Into(escaping), "../missing.ogg", Url("/files/missing.ogg")));
    // A refused name is reported while the coroutine starts, so no frame is needed. The log line
    // names DOGet, which shows that the name is turned down before the download begins.
    EXPECT_EQ(escaping.calls, 1);
    EXPECT_EQ(escaping.status, FileStatus::Fail);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOGet: file name \"../missing.ogg\" refused"));
    // The single hit is the 404 of the first request; the handler counts requests for names it
    // does not know.
    EXPECT_EQ(hits(), 1);
}

TEST_F(FileExtendGetTest, AnEmptyBodyIsNotFoundAndClearedFromTheCache) {
    Received<Bytes> received;
    Run(FileExtend::DOGet<Bytes>(Into(received), "empty.json", Url("/empty")));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::NotFound);
    // The line comes from the download step, so an empty body is turned away there and does not
    // reach the load.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DODownloadFile -> request error: The body is empty"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("empty.json")));
    EXPECT_TRUE(NoPartialFiles());
}

TEST_F(FileExtendGetTest, TheDeleteFlagDecidesWhetherAFailedLoadClearsTheCache) {
    for (const bool deleteIfError : {true, false}) {
        SCOPED_TRACE(deleteIfError);
        // Placed anew in each pass, because the first one deletes it. The file exists but holds
        // nothing, which counts as NotFound and not as Success with no bytes.
        Place(DataFile("blank.bin"), "");
        Received<Bytes> received;
        Run(FileExtend::DOLoadBytes(Into(received), Url("/files/blank.bin"), "blank.bin", deleteIfError));
        ASSERT_TRUE(StepUntil(received));
        EXPECT_EQ(received.status, FileStatus::NotFound);
        // With the flag true the file must be gone, with false it must still be there.
        EXPECT_EQ(std::filesystem::exists(DataFile("blank.bin")), !deleteIfError);
    }
    // An unusable cached file is not replaced from the address within the same load.
    EXPECT_EQ(hits(), 0);
}

TEST_F(FileExtendGetTest, LoadsBytesFromEachKindOfSource) {
    Serve("remote.bin", "from the server");
    // A name with a subfolder is accepted for loading, although DODownload refuses one.
    Place(DataFile("sub/cached.bin"), "from the cache");
    Place(AssetFile("packaged.bin"), "from the device");
    // Each source holds a different text, so the body tells where it came from. The second case
    // gives the address of remote.bin but must return the cached text, which shows that the cache
    // goes before the address.
    const struct {
        std::string url;
        std::string fileName;
        std::string body;
    } cases[] = {
        {Url("/files/remote.bin"), "remote.bin", "from the server"},
        {Url("/files/remote.bin"), "sub/cached.bin", "from the cache"},
        {AssetFile("packaged.bin").string(), "packaged.bin", "from the device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        Received<Bytes> received;
        Run(FileExtend::DOLoadBytes(Into(received), c.url, c.fileName, true));
        ASSERT_TRUE(StepUntil(received));
        EXPECT_EQ(received.status, FileStatus::Success);
        EXPECT_EQ(received.value, AsBytes(c.body));
    }
    // A load reads; only downloads write the cache.
    EXPECT_FALSE(std::filesystem::exists(DataFile("remote.bin")));
}

TEST_F(FileExtendGetTest, BadSourcesAndNamesFail) {
    // Names are refused whatever the address is. "sub//a.bin" fails although the load accepts
    // "sub/cached.bin", so a doubled separator is not quietly reduced to one.
    const struct {
        std::string url;
        std::string fileName;
        std::string line;
    } cases[] = {
        {"", "a.bin", "[FileHelper] DOLoadBytes: url is Null or empty"},
        {"ftp://127.0.0.1/a.bin", "a.bin", "[FileHelper] DOLoadBytes FAIL: Unsupported URL scheme \"ftp\""},
        {Url("/files/none.bin"), "a.bin", "[FileHelper] DOLoadBytes FAIL: HTTP/1.1 404 Not Found\n" + Url("/files/none.bin")},
        {Url("/cut"), "a.bin", "[FileHelper] DOLoadBytes FAIL: "},
        {Url("/file"), "../a.bin", "[FileHelper] DOLoadBytes: file name \"../a.bin\" refused"},
        {Url("/file"), "sub//a.bin", "[FileHelper] DOLoadBytes: file name \"sub//a.bin\" refused"},
        {Url("/file"), "/tmp/a.bin", "[FileHelper] DOLoadBytes: file name \"/tmp/a.bin\" refused"},
        {Url("/file"), "", "[FileHelper] DOLoadBytes: file name \"\" refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " " + c.fileName);
        // The /cut case expects just the common opening of the FAIL lines, so a line from an
        // earlier case would satisfy it.
        log_.Clear();
        Received<Bytes> received;
        Run(FileExtend::DOLoadBytes(Into(received), c.url, c.fileName, true));
        ASSERT_TRUE(StepUntil(received));
        EXPECT_EQ(received.status, FileStatus::Fail);
        EXPECT_TRUE(received.value.empty());
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.line));
    }
}

TEST_F(FileExtendGetTest, AStalledBytesRequestTimesOutAfterFiveSeconds) {
    Received<Bytes> received;
    Run(FileExtend::DOLoadBytes(Into(received), Url("/stall"), "stalled.bin", true));
    ASSERT_TRUE(StepUntil(received, 1000, false));
    // 5 s at 60 frames a second. There is no upper bound, because the test does not wait for the
    // first bytes before it starts counting.
    EXPECT_GE(frames_, 300);
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::TimeOut);
    EXPECT_TRUE(received.value.empty());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOLoadBytes: " + Url("/stall") + " TimeOut"));
}

TEST_F(FileExtendGetTest, LoadsOverTheSizeCapFail) {
    Serve("big.bin", LoopbackHttpServer::Pattern(5000));
    // The cap also holds for loads that go straight to memory: 5000 bytes are over it and none are
    // handed on. The fixture puts the old limits back when it is destroyed.
    FileExtend::TransferLimits().maxBytes = 4000;
    Received<Bytes> received;
    Run(FileExtend::DOLoadBytes(Into(received), Url("/files/big.bin"), "big.bin", true));
    ASSERT_TRUE(StepUntil(received));
    EXPECT_EQ(received.status, FileStatus::Fail);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[FileHelper] DOLoadBytes FAIL: The body is larger than the limit of 4000 bytes"));
}

TEST_F(FileExtendGetTest, DOLoadOfAnUnsupportedTypeFailsAtOnce) {
    // A valid image is in place, so the failure can come only from the requested type and not from
    // a missing or damaged file.
    Place(DataFile("icon.png"), Png(2, 2));
    Received<std::shared_ptr<engine::Texture>> received;
    Run(FileExtend::DOLoad<engine::Texture>(Into(received), DataFile("icon.png").string(), "icon.png"));
    // Nothing is read for such a type, so the callback comes before the first frame.
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.status, FileStatus::Fail);
    EXPECT_EQ(received.value, nullptr);
}

TEST_F(FileExtendGetTest, GetPicksTheSourceAndRunsOnTheInstance) {
    Serve("remote.txt", "remote");
    Place(AssetFile("texts/local.txt"), "packaged");
    Received<Bytes> remote;
    Received<std::string> packaged;
    // Get is not passed to Run: it starts its coroutine on the current FileExtend instance, which
    // therefore has to exist.
    FileExtend::Get<Bytes>(Into(remote), "remote.txt", Url("/files/remote.txt"));
    // The name carries no extension, yet the text is found in texts/local.txt in the assets
    // folder.
    FileExtend::Get<std::string>(Into(packaged), "texts/local", "");
    ASSERT_TRUE(StepUntil(remote));
    ASSERT_TRUE(StepUntil(packaged));
    EXPECT_EQ(remote.value, AsBytes("remote"));
    EXPECT_EQ(packaged.value, "packaged");

    // Destroying the component takes the instance away. The fixture's destructor checks its
    // reference first, so the object is not destroyed twice.
    engine::Object::DestroyImmediate(files().gameObject());
    Received<std::string> none;
    FileExtend::Get<std::string>(Into(none), "texts/local", "");
    // The same request succeeded above, but without an instance it is dropped with no status at
    // all, so a caller cannot count on a callback.
    EXPECT_FALSE(StepUntil(none, 10));
}
