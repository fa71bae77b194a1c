// chartcheck: tells players and modders what the game will make of one chart file.
#include "app/chartcheck/ChartPace.h"
#include "engine/numeric/Decimal.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/NoteBehaviour.h"
#include "game/gameplay/chart/NoteSpawnRule.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Decimal;
using game::NoteBehaviour;
using game::NoteSpawnRule;
using game::Zorvik::KessaSong;

// Reads one chart, sorts its notes into two sides with counts and paces, and prints the outcome as
// text or as one JSON object. main hands the file's text to KessaSong, and Analyse walks the
// parsed song into a Report that the printers only read. A side's notes are gathered first and
// then given up to MeasurePace, so its pace holds nothing useful before Analyse ends. A failure to
// read or parse leaves a Report with a single error and exit status 1.
struct Side {
    std::array<std::int64_t, 4> taps{};
    std::int64_t holds = 0;
    std::int64_t holdPieces = 0;
    std::vector<chartcheck::TimedNote> notes;
    chartcheck::Pace pace;
};

// A section without a length of its own is the usual sixteen steps.
constexpr std::int64_t kDefaultSectionSteps = 16;

// An empty where means the problem concerns the whole file. Only the text output shows where; the
// JSON carries the message alone.
struct Problem {
    std::string message;
    std::string where;
};

// Unplayed and invalid notes are counted here and in neither side, so the two sides' taps plus
// these two counts make up all the notes walked. Notes with an invalid lane also add to errors,
// yet leave the exit status at 0.
struct Report {
    std::optional<std::string> title;
    std::int64_t bpm = 0;
    std::int64_t speed = 0;
    std::int64_t sections = 0;
    Side player;
    Side opponent;
    std::int64_t unplayed = 0;
    std::int64_t invalid = 0;
    std::vector<Problem> errors;
};

// Meant for counts that are not negative: an overflow in either direction gives the largest value.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

// Walks the notes the way the conductor schedules and spawns them.
void Analyse(const KessaSong& song, Report& report) {
    report.title = song.SongName();
    report.bpm = song.Bpm();
    report.speed = song.Speed();
    report.sections = static_cast<std::int64_t>(song.Sections.size());
    const float stepCrochet = NoteSpawnRule::StepCrochet(song.Bpm());
    std::array<std::vector<chartcheck::Span>, 2> playing;
    std::vector<chartcheck::Span> breaks;
    double sectionStart = 0.0;
    for (std::size_t j = 0; j < song.Sections.size(); ++j) {
        const auto& section = song.Sections[j];
        // A length of zero or below falls back to the default as well, so a section never moves
        // the clock backwards through its step count.
        const std::int64_t steps = section.dataNote->LengthInSteps > 0 ? section.dataNote->LengthInSteps : kDefaultSectionSteps;
        // Sections lie end to end, each starting where the last one stopped. With a stepCrochet of
        // 125 ms, sixteen steps starting at 4000 give the span 4000 to 6000.
        const chartcheck::Span span{sectionStart, sectionStart + static_cast<double>(steps) * stepCrochet};
        sectionStart = span.end;
        std::array<bool, 2> sideHasNotes{};
        for (std::size_t i = 0; i < section.Notes.size(); ++i) {
            const auto& note = section.Notes[i];
            // This comes before the lane check, so an unscheduled note with a bad lane counts as
            // unplayed and raises no error. It does not mark the section as used either: a section
            // holding only such notes becomes a break.
            if (!NoteSpawnRule::IsScheduled(*note)) {
                ++report.unplayed;
                continue;
            }
            // Time, lane code and length are read from this object, at indexes 0, 1 and 2, and not
            // from the chart's raw note.
            const NoteBehaviour scheduled(section, note);
            const Decimal& code = scheduled.note[1];
            const Decimal& length = scheduled.note[2];
            const std::int32_t lane = NoteSpawnRule::Lane(code);
            // The lane indexes the four taps without a further bounds check, so nothing outside 0
            // to 3 may get past this test.
            if (!NoteSpawnRule::IsValidLane(lane)) {
                ++report.invalid;
                // Section and note numbers count from zero, and the note number includes the
                // unplayed notes before it.
                report.errors.push_back({"Invalid note data.", "section " + std::to_string(j) + ", note " +
                                                                   std::to_string(i) + " (time " +
                                                                   scheduled.note[0].ToString() + ", lane code " +
                                                                   code.ToString() + ")"});
                continue;
            }
            const bool player = NoteSpawnRule::IsPlayerNote(section, code);
            Side& side = player ? report.player : report.opponent;
            ++side.taps[static_cast<std::size_t>(lane)];
            // A negative length is measured as a plain tap, in line with the hold test below,
            // which counts positive lengths only.
            side.notes.push_back({scheduled.note[0].ToFloat(), std::max(0.0, static_cast<double>(length.ToFloat()))});
            sideHasNotes[player ? 0 : 1] = true;
            if (length > Decimal()) {
                // A hold has already been counted in its lane's taps, so holds are a part of the
                // note total and not an addition to it.
                ++side.holds;
                side.holdPieces =
                    SaturatingAdd(side.holdPieces, NoteSpawnRule::HoldPieceCount(length.ToFloat(), stepCrochet));
            }
        }
        // One note is enough to make the whole section count as playing time for its side. A
        // section where only the opponent has notes is neither playing time for the player nor a
        // break, so it lengthens the player's wait.
        for (std::size_t k = 0; k < 2; ++k)
            if (sideHasNotes[k]) playing[k].push_back(span);
        if (!sideHasNotes[0] && !sideHasNotes[1]) breaks.push_back(span);
    }
    // The paces have to wait for the end of the loop, since a break in any section can shorten a
    // wait. The notes are moved out, so both lists must be treated as spent from here on.
    report.player.pace = chartcheck::MeasurePace(std::move(report.player.notes), playing[0], breaks);
    report.opponent.pace = chartcheck::MeasurePace(std::move(report.opponent.notes), playing[1], breaks);
}

// Two decimals are as far as a reader cares.
double Rounded(double value) { return std::round(value * 100.0) / 100.0; }

// Keys come out in the order they are set here, as ordered_json keeps insertion order. The taps
// become an array of four, indexed by lane.
nlohmann::ordered_json SideJson(const Side& side) {
    nlohmann::ordered_json out;
    out["taps"] = side.taps;
    out["holds"] = side.holds;
    out["holdPieces"] = side.holdPieces;
    out["jumps"] = side.pace.jumps;
    out["notesPerSecond"] = Rounded(side.pace.notesPerSecond);
    out["longestGap"] = Rounded(side.pace.longestGapSeconds);
    return out;
}

void PrintJson(const Report& report) {
    nlohmann::ordered_json out;
    // A chart without a title gives null, which stays distinct from an empty title.
    out["title"] = report.title ? nlohmann::ordered_json(*report.title) : nlohmann::ordered_json(nullptr);
    out["bpm"] = report.bpm;
    out["speed"] = report.speed;
    out["sections"] = report.sections;
    out["player"] = SideJson(report.player);
    out["opponent"] = SideJson(report.opponent);
    out["unplayed"] = report.unplayed;
    out["invalid"] = report.invalid;
    out["errors"] = nlohmann::ordered_json::array();
    for (const auto& problem : report.errors) out["errors"].push_back(problem.message);
    // The indent of -1 keeps the object on one line. Text from the chart may hold invalid UTF-8,
    // on which dump throws by default; replace puts U+FFFD in its place.
    std::cout << out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

// The name must be padded to ten characters, as the second line is indented by ten spaces to
// match. Lanes 0 to 3 read Left, Down, Up, Right.
void PrintSide(const char* name, const Side& side) {
    const std::int64_t total = side.taps[0] + side.taps[1] + side.taps[2] + side.taps[3];
    std::cout << name << "notes " << total << " (Left " << side.taps[0] << ", Down " << side.taps[1] << ", Up "
              << side.taps[2] << ", Right " << side.taps[3] << "), holds " << side.holds << " with "
              << side.holdPieces << " hold pieces, jumps " << side.pace.jumps << "\n"
              << "          " << Rounded(side.pace.notesPerSecond) << " notes a second while playing, longest wait "
              << Rounded(side.pace.longestGapSeconds) << " s\n";
}

void PrintText(const std::string& file, const Report& report) {
    std::cout << "Chart:    " << file << '\n'
              << "Title:    " << report.title.value_or("(none)") << '\n'
              << "Bpm:      " << report.bpm << '\n'
              << "Speed:    " << report.speed << '\n'
              << "Sections: " << report.sections << '\n';
    PrintSide("Player:   ", report.player);
    PrintSide("Opponent: ", report.opponent);
    std::cout << "Never played (at or before 3000 ms): " << report.unplayed << '\n'
              << "Invalid lane (skipped when spawned): " << report.invalid << '\n';
    if (report.errors.empty()) {
        std::cout << "No errors.\n";
        return;
    }
    std::cout << "Errors: " << report.errors.size() << '\n';
    for (const auto& problem : report.errors) {
        std::cout << "  " << (problem.where.empty() ? "" : problem.where + ": ") << problem.message << '\n';
    }
}

// An empty file gives an empty string and not nullopt, so it is left to the parser to judge.
std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Hands the status back so that main can print and return in one statement.
int Usage(std::ostream& out, int status) {
    out << "usage: chartcheck FILE [--json]\n"
           "Reads one chart and prints what the game will play from it: title, bpm, speed,\n"
           "sections, each side's notes by lane with holds, hold pieces and jumps (presses on two\n"
           "lanes at once), its pace (notes a second over the sections it plays in) and its\n"
           "longest wait between notes (breaks, sections without notes, left out), the notes\n"
           "that never play, the notes with an invalid lane, and every error.\n"
           "  --json  print exactly one JSON object instead\n"
           "Exit status: 0 when the chart can be read, 1 when it cannot, 2 on wrong usage.\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> file;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "-h" || arg == "--help") {
            return Usage(std::cout, 0);
        } else if ((arg.size() > 1 && arg.front() == '-') || file) {
            // Reached by an unknown option or a second file name. A lone "-" is too short to count
            // as an option and is taken as a file name.
            return Usage(std::cerr, 2);
        } else {
            file = std::string(arg);
        }
    }
    if (!file) return Usage(std::cerr, 2);

    Report report;
    int status = 0;
    if (const auto text = ReadFile(*file)) {
        try {
            const KessaSong song(*text);
            Analyse(song, report);
        } catch (const std::exception& error) {
            // Analyse may have thrown halfway through, so its partial counts are dropped before
            // the error is stored.
            report = Report{};
            report.errors.push_back({error.what(), ""});
            status = 1;
        }
    } else {
        report.errors.push_back({"Could not read " + *file, ""});
        status = 1;
    }
    // JSON output takes this branch on failure too: the reader still gets a full object, with zero
    // counts, a null title and the error.
    if (json) {
        PrintJson(report);
    } else if (status == 0) {
        PrintText(*file, report);
    } else {
        // Taking the front is sound because both failure paths above store exactly one error
        // before setting the status.
        std::cout << "Chart:    " << *file << "\nUnreadable: " << report.errors.front().message << '\n';
    }
    return status;
}
