// The songs the build generated into assets/songs: complete folders, full-length tracks, charts in step with the music.
#include "engine/media/OggDecoder.h"
#include "tests/support/ParallelEach.h"
#include "tests/support/TempDir.h"
#include "tools/songgen/Arrangement.h"
#include "tools/songgen/AudioFigures.h"
#include "tools/songgen/ChartWriter.h"
#include "tools/songgen/SongForm.h"
#include "tools/songgen/SongStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using game::songgen::Arrangement;
using game::songgen::AudioFigures;
using game::songgen::SongForm;
using game::songgen::ChartWriter;
using game::songgen::SongStyle;

// Tests the generated song folders from two sides: decoded audio is measured for length, level and
// balance, and chart files are compared with what the song tools produce now. An Arrangement
// rebuilt from the same style supplies the note and section times at which the recorded voices are
// then measured. Most tests go through ForEverySong, which runs one check per song on several
// threads, so a check keeps its working data local and puts the song's title in its messages.
std::filesystem::path Folder(const SongStyle& style) {
    return std::filesystem::path(GAME_ASSETS_DIR) / "songs" / style.title;
}

// Root mean square of both channels over [from, to) seconds.
double Rms(const engine::AudioClip& clip, double from, double to) {
    // The range is clamped to the clip, so a start before zero or an end past the last sample is
    // harmless.
    const auto first = static_cast<std::int64_t>(std::max(0.0, from) * clip.frequency());
    const auto last = std::min(clip.samples(), static_cast<std::int64_t>(to * clip.frequency()));
    double sum = 0.0;
    // The two channels are interleaved, hence the doubling: the first second at 44100 Hz is frames
    // 0 to 44100, or values 0 to 88200, and the sum is divided by 88200.
    for (std::int64_t i = first * 2; i < last * 2; ++i) {
        const double sample = clip.data()[static_cast<std::size_t>(i)];
        sum += sample * sample;
    }
    // An empty range counts as silence instead of dividing by zero.
    return last > first ? std::sqrt(sum / static_cast<double>((last - first) * 2)) : 0.0;
}

// Each song's checks on their own thread: there are many songs, and each decodes minutes of audio.
template <typename Check>
void ForEverySong(const Check& check) {
    const auto& catalogue = SongStyle::Catalogue();
    // ParallelEach joins its threads before it returns, so what the check captures by reference
    // from the test stays alive throughout.
    testing_support::ParallelEach(catalogue.size(), [&](std::size_t song) { check(catalogue[song]); });
}

}  // namespace

TEST(BuiltInSongs, TracksAreStereoFullLengthAudibleAndOfOneLength) {
    ForEverySong([&](const SongStyle& style) {
        const auto inst = engine::OggDecoder::DecodeFile(Folder(style) / (style.title + "_Inst.ogg"));
        const auto voices = engine::OggDecoder::DecodeFile(Folder(style) / (style.title + "_Voices.ogg"));
        // Both tracks must pass alone; a silent voices track would go unnoticed if only the mix
        // were measured.
        for (const auto* clip : {&inst, &voices}) {
            EXPECT_EQ(clip->channels(), 2) << style.title;
            EXPECT_EQ(clip->frequency(), 44100) << style.title;
            EXPECT_GE(clip->length(), 90.0) << style.title;
            // The scenarios wait up to 150 s for a song's result.
            EXPECT_LE(clip->length(), 120.0) << style.title;
            EXPECT_GT(Rms(*clip, 0.0, clip->length()), 0.02) << style.title;
        }
        // Equal length keeps the tracks in step to the end, and the mix test below relies on it
        // when it adds them value by value.
        EXPECT_EQ(inst.samples(), voices.samples()) << style.title;
        // The music starts at once, for the count-in.
        EXPECT_GT(Rms(inst, 0.0, 1.0), 0.01) << style.title;
    });
}

TEST(BuiltInSongs, ChartsAreTheOnesTheToolWritesNow) {
    ForEverySong([&](const SongStyle& style) {
        const Arrangement arrangement(style, std::nullopt);
        for (int difficulty : {ChartWriter::Easy, ChartWriter::Normal, ChartWriter::Hard}) {
            const auto file = Folder(style) / ChartWriter::FileName(style.title, difficulty);
            // The comparison is byte for byte, so a change to the arrangement or the chart format
            // fails here until the songs are generated again.
            EXPECT_EQ(testing_support::ReadFile(file), ChartWriter::Write(arrangement, difficulty)) << file;
        }
    });
}

TEST(BuiltInSongs, TheVoicesComeInWithTheFirstNoteAndSingInEverySection) {
    ForEverySong([&](const SongStyle& style) {
        const Arrangement arrangement(style, std::nullopt);
        const auto voices = engine::OggDecoder::DecodeFile(Folder(style) / (style.title + "_Voices.ogg"));
        // Steps are converted to milliseconds by the arrangement and to seconds here, the unit Rms
        // takes.
        const double first = arrangement.StepMilliseconds(arrangement.melody().front().step) / 1000.0;
        // Over three seconds without singing are left for the lead-in, which also gives the
        // silence check below a real stretch to measure.
        EXPECT_GT(first, 3.0) << style.title;
        // The encoder smears an onset over one block, about 50 ms.
        EXPECT_LT(Rms(voices, 0.0, first - 0.06), 1e-3) << style.title;
        // A short window right at the onset: a voice that comes in late would leave it nearly
        // silent, while a longer window could hide the delay.
        EXPECT_GT(Rms(voices, first, first + 0.15), 0.02) << style.title;
        for (const auto& section : arrangement.sections()) {
            // Sections without a singer may be silent in the voices track, so no level is asked of
            // them.
            if (section.singer == Arrangement::Singer::None) continue;
            const double start = arrangement.StepMilliseconds(section.firstStep) / 1000.0;
            // A section ends at the step after its last, so one with firstStep 64 and 32 steps is
            // measured from step 64 up to step 96.
            const double end = arrangement.StepMilliseconds(section.firstStep + section.steps) / 1000.0;
            EXPECT_GT(Rms(voices, start, end), 0.02) << style.title << " section at " << start << " s";
        }
    });
}

// What the game plays is both tracks together: that sum, and the band alone, are measured.
TEST(BuiltInSongs, EveryMixIsAtStreamingLoudnessUnclippedBalancedAndSeldomRepeated) {
    ForEverySong([&](const SongStyle& style) {
        const auto inst = engine::OggDecoder::DecodeFile(Folder(style) / (style.title + "_Inst.ogg"));
        const auto voices = engine::OggDecoder::DecodeFile(Folder(style) / (style.title + "_Voices.ogg"));
        // A copy of the band's samples, since inst itself is measured again below.
        std::vector<float> sum = inst.data();
        // The voices are added at full level with no scaling, so peaks of the two tracks can add
        // up beyond either one's own.
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += voices.data()[i];
        const engine::AudioClip mix(style.title, 2, inst.frequency(), std::move(sum));
        // The bar length follows from the song's tempo; Measure needs it to tell which bars
        // repeat.
        const double bar = SongForm::BarSeconds(style.bpm);
        const auto heard = AudioFigures::Measure(mix, bar);
        // Accepts -15 to -13. Loudness is asked only of the mix, as the band alone is naturally
        // quieter than the sum.
        EXPECT_NEAR(heard.loudness, -14.0, 1.0) << style.title;
        // The band gets the remaining checks on its own too, because the voices could mask a fault
        // in it.
        for (const auto& [name, figures] : {std::pair{"mix", heard}, std::pair{"instrumental", AudioFigures::Measure(inst, bar)}}) {
            EXPECT_LT(figures.samplePeak, -1.0) << style.title << " " << name;
            // The true peak estimates the level between samples, which can exceed the highest
            // sample, so passing the line above is not enough.
            EXPECT_LT(figures.truePeak, -1.0) << style.title << " " << name;
            for (std::size_t band = 0; band < figures.bands.size(); ++band)
                EXPECT_LE(figures.bands[band], 0.56) << style.title << " " << name << " band " << band;
            // At most a third of the bars may be repeats: 20 of 60 pass, 21 do not.
            EXPECT_LE(figures.repeatedBars, 1.0 / 3.0) << style.title << " " << name;
        }
    });
}

// The song list names each song's singers; the bundle tools read them from the charts.
TEST(BuiltInSongs, ChartsNameTheSingersTheSongListNames) {
    const auto list = nlohmann::json::parse(testing_support::ReadFile(testing_support::SourceDir() / "assets/data/songs.json"));
    ForEverySong([&](const SongStyle& style) {
        // The song list is matched by title, the same name that makes the folder and the file
        // names.
        const auto entry = std::find_if(list["songs"].begin(), list["songs"].end(),
                                        [&](const nlohmann::json& song) { return song["songName"] == style.title; });
        // Must come before the entry is dereferenced below. The assertion returns from this lambda
        // only, so the other songs are still checked.
        ASSERT_NE(entry, list["songs"].end()) << style.title << " is not in the song list";
        for (int difficulty : {ChartWriter::Easy, ChartWriter::Normal, ChartWriter::Hard}) {
            const auto file = Folder(style) / ChartWriter::FileName(style.title, difficulty);
            // The "song" object is kept as a value, not a reference, because the parsed document
            // around it is a temporary.
            const auto chart = nlohmann::json::parse(testing_support::ReadFile(file))["song"];
            // player1 is the one the list calls playerName, player2 the enemyName; every
            // difficulty must agree.
            EXPECT_EQ(chart["player1"], (*entry)["playerName"]) << file;
            EXPECT_EQ(chart["player2"], (*entry)["enemyName"]) << file;
        }
    });
}

// The game shows the tutorial's messages at 0, 7 and 12.5 s: the partner's notes come in under
// the second ("Not these"), the player's after the third ("Now").
TEST(BuiltInSongs, TheTutorialSongLeavesTheGameItsMessagesBeforeEachSingersFirstNote) {
    const auto& catalogue = SongStyle::Catalogue();
    const auto isTutorial = [](const SongStyle& style) { return style.Tutorial(); };
    // Exactly one tutorial also guarantees that the search below finds something to dereference.
    ASSERT_EQ(std::count_if(catalogue.begin(), catalogue.end(), isTutorial), 1);
    const auto tutorial = std::find_if(catalogue.begin(), catalogue.end(), isTutorial);
    const Arrangement arrangement(*tutorial, std::nullopt);
    // Time in seconds of the first melody note sung by the player (true) or the partner (false);
    // the search relies on the melody being in time order.
    const auto first = [&](bool player) {
        const auto& melody = arrangement.melody();
        const auto note =
            std::find_if(melody.begin(), melody.end(), [&](const auto& sung) { return sung.player == player; });
        return arrangement.StepMilliseconds(note->step) / 1000.0;
    };
    EXPECT_GT(first(false), 7.0);
    EXPECT_LT(first(false), 12.5);
    EXPECT_GT(first(true), 12.5);
}
