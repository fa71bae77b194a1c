// Runs the real game binary headless on a tiny song and on the built-in one, as a user or CI would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <set>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "engine/media/PngCodec.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path GameBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "game"; }

// "Tiny": 61 s of a soft tone (the file storage refuses shorter songs), three player notes at
// 4000, 5000 and 6000 ms and one opponent note. Frames fall every 16 2/3 ms, so a press at a
// whole multiple of 50 ms lands exactly on its time.
class GameHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { song_ = MakeSong("Tiny"); }

    // A song folder of `title`: its chart from the fixtures (`chart`, else the title's own), and
    // `seconds` of a soft tone.
    fs::path MakeSong(const std::string& title, int seconds = 61, std::string chart = {}) {
        if (chart.empty()) {
            chart = title;
            std::transform(chart.begin(), chart.end(), chart.begin(), [](unsigned char c) { return std::tolower(c); });
        }
        const fs::path folder = dir_.path() / title;
        fs::create_directories(folder);
        std::string own = title;
        std::transform(own.begin(), own.end(), own.begin(), [](unsigned char c) { return std::tolower(c); });
        fs::copy_file(testing_support::SourceDir() / "tests/fixtures/e2e" / (chart + ".json"), folder / (own + ".json"));
        constexpr int kRate = 44100;
        std::vector<float> samples(static_cast<std::size_t>(kRate) * seconds * 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.2f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i / 2) / kRate);
        const auto ogg = engine::OggEncoder::Encode(engine::AudioClip(title, 2, kRate, samples), 0.3f);
        testing_support::WriteFile(folder / (title + "_Inst.ogg"), std::string(ogg.begin(), ogg.end()));
        return folder;
    }

    testing_support::ProgramRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {GameBinary().string(), "--headless", "--song", song_.string()});
        return testing_support::RunProgram(args);
    }

    json Result(std::vector<std::string> args) {
        const auto run = Run(std::move(args));
        EXPECT_EQ(run.status, 0) << run.err;
        return json::parse(run.out);
    }

    fs::path Script(const std::string& text) {
        const fs::path file = dir_.path() / "input.txt";
        testing_support::WriteFile(file, text);
        return file;
    }

    testing_support::TempDir dir_;
    fs::path song_;
};

TEST_F(GameHeadlessTest, AutoplayWinsWithEverySickAndIsSeenAndHeard) {
    const fs::path shot = dir_.path() / "shot.png";
    const fs::path wav = dir_.path() / "out.wav";
    const json result = Result({"--autoplay", "--screenshot", "4500:" + shot.string(), "--audio-out", wav.string()});
    EXPECT_TRUE(result["won"]);
    EXPECT_EQ(result["player"]["totalSicks"], 3);
    EXPECT_EQ(result["player"]["missedHits"], 0);
    EXPECT_EQ(result["opponent"]["hitNotes"], 1);
    EXPECT_EQ(result["stars"], 3);
    for (const char* key : {"score", "ratio", "health", "coins", "notesOffset", "noteDelay"}) EXPECT_TRUE(result.contains(key)) << key;
    EXPECT_EQ(result["hitErrors"], json::parse("[0, 0, 0]")) << "autoplay plays every note on its time";

    const engine::Texture picture = engine::PngCodec::LoadFile(shot);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < picture.pixels().size(); i += 4 * 97)
        colours.insert(picture.pixels()[i] << 16 | picture.pixels()[i + 1] << 8 | picture.pixels()[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "the screenshot looks blank";

    const std::string bytes = testing_support::ReadFile(wav);
    ASSERT_GT(bytes.size(), 44u);
    long long loud = 0;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (std::abs(sample) > 1000) ++loud;
    }
    EXPECT_GT(loud, 44100) << "less than half a second of the song is audible";
}

TEST_F(GameHeadlessTest, AnEmptyScriptMissesEveryNoteAndLosesTheSameWayTwice) {
    const fs::path script = Script("# nothing pressed\n");
    const auto first = Run({"--input", script.string()});
    const auto second = Run({"--input", script.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const json result = json::parse(first.out);
    EXPECT_FALSE(result["won"]);
    EXPECT_EQ(result["player"]["missedHits"], 3);
    EXPECT_EQ(result["score"], 0);
}

TEST_F(GameHeadlessTest, PressesAtChosenOffsetsGetTheirRatings) {
    // On time, 150 ms late and 250 ms early: Sick, Good, Bad.
    const json result = Result({"--input", Script("4000 0 down\n4050 0 up\n5150 1 down\n5200 1 up\n5750 2 down  # early\n5800 2 up\n").string()});
    EXPECT_EQ(result["player"]["totalSicks"], 1);
    EXPECT_EQ(result["player"]["totalGoods"], 1);
    EXPECT_EQ(result["player"]["totalBads"], 1);
    EXPECT_EQ(result["player"]["missedHits"], 0);
    EXPECT_EQ(result["hitErrors"], json::parse("[0, 150, -250]")) << "signed, late positive, in order";
}

// Frames fall at 4000 and 4016 2/3: a press at 4007 is 7 ms late, not the frame's 16 2/3. The
// one at 5085.5 is Sick though the first frame to see it runs 100 ms after the note.
TEST_F(GameHeadlessTest, PressesBetweenFramesAreJudgedAtTheirOwnTime) {
    const json result = Result({"--input", Script("4007 0 down\n4050 0 up\n5085.5 1 down\n5120 1 up\n"
                                                  "5990.25 2 down\n6020 2 up\n").string()});
    EXPECT_EQ(result["hitErrors"], json::parse("[7, 85.5, -9.75]"));
    EXPECT_EQ(result["player"]["totalSicks"], 3);
    EXPECT_EQ(result["player"]["missedHits"], 0);
}

TEST_F(GameHeadlessTest, AMalformedScriptIsRefusedWithItsLine) {
    const auto run = Run({"--input", Script("1000 0 down\n1200 5 up\n").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

// "Edge", reckoned by hand: 3000 is never scheduled and 3001 is missed; presses 90, 91, 210
// and 211 ms late rate Sick, Good, Good, Bad; 8000 passes unpressed; lane code 2.7 plays on
// Up and is missed; 5 is the opponent's Down; -2 is refused. Normal difficulty: +150 a hit,
// -180 a miss (never below 0): 0, 150, 300, 450, 600, 420, 240. Health 100 - 4 + 4 + 2 + 2 + 1
// - 4 - 4 = 97: lost, 4 of 7, one star.
TEST_F(GameHeadlessTest, BoundaryOffsetsAndOddLaneCodesScoreAsReckonedByHand) {
    song_ = MakeSong("Edge");
    const json result = Result({"--input", Script("4100 0 down\n4150 0 up\n5100 1 down\n5150 1 up\n"
                                                  "6100 2 down\n6150 2 up\n7100 3 down\n7150 3 up\n").string()});
    EXPECT_EQ(result["player"]["totalSicks"], 1);
    EXPECT_EQ(result["player"]["totalGoods"], 2);
    EXPECT_EQ(result["player"]["totalBads"], 1);
    EXPECT_EQ(result["player"]["missedHits"], 3);
    EXPECT_EQ(result["player"]["totalNoteHits"], 7);
    EXPECT_EQ(result["player"]["highestCombo"], 4);
    EXPECT_EQ(result["score"], 240);
    EXPECT_EQ(result["health"], 97.0);
    EXPECT_EQ(result["stars"], 1);
    EXPECT_FALSE(result["won"]);
    EXPECT_EQ(result["opponent"]["hitNotes"], 1);
    EXPECT_EQ(result["hitErrors"], json::parse("[90, 91, 210, 211]")) << "only the player's hits, not the misses";
}

// "Hold" at 120 bpm (a step of 125 ms): a 500 ms hold at 4000 has pieces at 4125, 4250, 4375
// and 4500, each worth 150 while the lane is held; a 100 ms hold at 6000 has none. Pieces let
// go pass without penalty.
TEST_F(GameHeadlessTest, HeldPiecesScoreUntilTheLaneIsReleased) {
    song_ = MakeSong("Hold");
    struct Case {
        int releaseMs;
        int score;
    };
    for (const Case c : {Case{4600, 2 * 150 + 4 * 150}, Case{4200, 2 * 150 + 1 * 150}}) {
        const json result = Result({"--input", Script("4000 0 down\n" + std::to_string(c.releaseMs) +
                                                      " 0 up\n6000 1 down\n6300 1 up\n").string()});
        EXPECT_EQ(result["score"], c.score) << "released at " << c.releaseMs;
        EXPECT_EQ(result["player"]["totalSicks"], 2) << "pieces are not rated";
        EXPECT_EQ(result["player"]["missedHits"], 0) << c.releaseMs;
        EXPECT_EQ(result["health"], 108.0) << "pieces give no health";
    }
}

TEST_F(GameHeadlessTest, ABuiltInSongIsChosenByItsTitleInAnyCase) {
    const auto played = testing_support::RunProgram({GameBinary().string(), "--headless", "--autoplay", "--song", "neon rush"});
    ASSERT_EQ(played.status, 0) << played.err;
    const json result = json::parse(played.out);
    EXPECT_TRUE(result["won"]);
    // Every player's tap note of the song's own chart, so not another song's.
    const json chart = json::parse(testing_support::ReadFile(GameBinary().parent_path().parent_path() / "assets/songs/Neon Rush/neon rush.json"));
    int playerNotes = 0;
    for (const json& section : chart["song"]["notes"])
        for (const json& note : section["sectionNotes"])
            if (section["mustHitSection"].get<bool>() != (note[1].get<double>() > 3)) ++playerNotes;
    EXPECT_EQ(result["player"]["hitNotes"], playerNotes);

    const auto unknown = testing_support::RunProgram({GameBinary().string(), "--headless", "--song", "No Such Song"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("no song folder or built-in song \"No Such Song\""), std::string::npos) << unknown.err;
}

// Each bad command line says what was wrong first, then shows the usage, and runs nothing.
TEST_F(GameHeadlessTest, ABadCommandLineSaysWhatIsWrongBeforeTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"--headless", "--difficulty", "insane"}, "--difficulty takes easy, normal or hard, not \"insane\""},
        {{"--autoplay"}, "--autoplay needs --headless"},
        {{"--headless", "--song"}, "--song needs a value"},
        {{"--headless", "--screenshot", "soon:x.png"}, "--screenshot takes MS:FILE, not \"soon:x.png\""},
        {{"--headless", "--screenshot", "100:/missing/dir/x.png"}, "cannot write /missing/dir/x.png: there is no folder /missing/dir"},
        {{"--headless", "--audio-out", "/missing/dir/x.wav"}, "cannot write /missing/dir/x.wav: there is no folder /missing/dir"},
        {{"--headless", "--autoplay", "--input", Script("").string()}, "--autoplay and --input cannot be used together"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), GameBinary().string());
        const auto run = testing_support::RunProgram(args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err.rfind("game: " + c.message + "\n", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("usage: game"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST_F(GameHeadlessTest, TheDifficultyIsTakenInAnyCase) {
    const json result = Result({"--autoplay", "--difficulty", "HaRd"});
    EXPECT_TRUE(result["won"]);
}

// A song folder whose instrumental is missing or unusable names the file and what is wrong with it.
TEST_F(GameHeadlessTest, ABadSongFolderNamesTheFileAndTheReason) {
    const fs::path empty = dir_.path() / "Empty";
    fs::create_directories(empty);
    const fs::path blank = MakeSong("Blank", 61, "tiny");
    testing_support::WriteFile(blank / "Blank_Inst.ogg", "");
    const fs::path noise = MakeSong("Noise", 61, "tiny");
    std::string bytes(4096, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    testing_support::WriteFile(noise / "Noise_Inst.ogg", bytes);
    const fs::path shortSong = MakeSong("Short", 30, "tiny");
    struct Case {
        fs::path folder;
        std::string message;
    };
    const std::vector<Case> cases{
        {empty, "the song folder " + empty.string() + " holds no \"<Title>_Inst.ogg\""},
        {blank, "Blank_Inst.ogg is empty"},
        {noise, "Noise_Inst.ogg is not a readable OGG Vorbis file"},
        {shortSong, "Short_Inst.ogg is 30 s long; a song needs at least 60 s"},
    };
    for (const Case& c : cases) {
        const auto run = testing_support::RunProgram({GameBinary().string(), "--headless", "--autoplay", "--song", c.folder.string()});
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Please check your internet connection"), std::string::npos) << run.err;
    }
}

// 100 000 notes, all after the music has ended: the song plays, and the log tells the chart's size, not its text.
TEST_F(GameHeadlessTest, AHugeChartIsLoggedByItsSize) {
    song_ = MakeSong("Huge", 61, "tiny");
    std::string notes;
    for (int i = 0; i < 100000; ++i) notes += (i ? ",[" : "[") + std::to_string(100000 + i) + ",0,0]";
    const std::string chart = R"({"song":{"song":"Huge","bpm":120,"speed":2,"needsVoices":false,"player1":"boyfriend",)"
                              R"("player2":"luna","sections":1,"sectionLengths":[],"notes":[{"mustHitSection":true,)"
                              R"("typeOfSection":0,"lengthInSteps":16,"bpm":120,"changeBPM":false,"sectionNotes":[)" +
                              notes + "]}]},\"bpm\":120,\"sections\":1,\"notes\":[]}";
    testing_support::WriteFile(song_ / "huge.json", chart);
    const auto run = Run({"--autoplay"});
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    EXPECT_LT(run.err.size(), 64u * 1024u) << "the chart is " << chart.size() << " bytes";
    EXPECT_NE(run.err.find("Song text: " + std::to_string(chart.size()) + " bytes"), std::string::npos) << run.err.substr(0, 2000);
}

}  // namespace
