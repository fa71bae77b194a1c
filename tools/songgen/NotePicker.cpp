// Thins a section's sung notes by their metric strength, keeping a difficulty's pace and spacing.
#include "tools/songgen/NotePicker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace game::songgen {

namespace {

using Kind = SongStyle::PartKind;

struct Pace {
    double notesPerSecond;
    // Presses at least this far apart.
    double spacingSeconds;
};

// Jumps add a few notes on top.
constexpr std::array<Pace, 2> kPace = {{{1.15, 0.36}, {2.35, 0.18}}};
// Notes at least this long are held, whatever the tempo.
constexpr double kHoldSeconds = 0.34;
constexpr int kShortestHold = 3;

double Strength(const MelodyNote& note, bool first, bool last) {
    const int inBar = note.step % Arrangement::StepsPerBar;
    double strength = inBar == 0 ? 4.0 : inBar % 8 == 0 ? 3.0 : inBar % 4 == 0 ? 2.0 : inBar % 2 == 0 ? 1.0 : 0.0;
    if (note.length >= Arrangement::StepsPerBeat) strength += 1.5;
    if (first) strength += 10.0;
    if (last) strength += 8.0;
    return strength;
}

// The lowest difficulty that doubles a note: the downbeat that opens the player's first turn in a
// part (under the part's crash, unless the partner leads) on every chart, the chorus's downbeats
// from normal, every bar's downbeat on hard.
int JumpsFrom(const SongPart& part, int opening, int step) {
    if (step % Arrangement::StepsPerBar != 0) return NotePicker::Hard + 1;
    if (step == opening) return NotePicker::Easy;
    return part.kind == Kind::Chorus ? NotePicker::Normal : NotePicker::Hard;
}

std::vector<std::size_t> Chosen(const Arrangement& arrangement, const std::vector<MelodyNote>& notes,
                                double seconds, int difficulty) {
    if (difficulty < NotePicker::Easy) return {};
    std::vector<std::size_t> all(notes.size());
    std::iota(all.begin(), all.end(), 0);
    if (difficulty >= NotePicker::Hard || notes.empty()) return all;

    std::vector<std::size_t> chosen = Chosen(arrangement, notes, seconds, difficulty - 1);
    const Pace& pace = kPace[static_cast<std::size_t>(difficulty)];
    const double stepSeconds = arrangement.StepSeconds();
    const int spacing = std::max(1, static_cast<int>(std::ceil(pace.spacingSeconds / stepSeconds - 1e-9)));
    // Easy keeps to eighths; so does normal once sixteenths come quickly.
    const int grid = difficulty == NotePicker::Easy || stepSeconds < 0.14 ? 2 : 1;
    const auto wanted = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(pace.notesPerSecond * seconds)));

    std::vector<std::size_t> order = all;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Strength(notes[a], a == 0, a + 1 == notes.size()) > Strength(notes[b], b == 0, b + 1 == notes.size());
    });
    for (std::size_t candidate : order) {
        if (chosen.size() >= wanted) break;
        if (std::find(chosen.begin(), chosen.end(), candidate) != chosen.end()) continue;
        const int step = notes[candidate].step;
        if (step % grid != 0) continue;
        const bool crowded = std::any_of(chosen.begin(), chosen.end(), [&](std::size_t other) {
            return std::abs(notes[other].step - step) < spacing;
        });
        if (!crowded) chosen.push_back(candidate);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

}  // namespace

std::vector<ChartNote> NotePicker::Pick(const Arrangement& arrangement, const Arrangement::Section& section,
                                        int difficulty) {
    std::vector<MelodyNote> notes;
    for (const MelodyNote& note : arrangement.melody())
        if (note.step >= section.firstStep && note.step < section.firstStep + section.steps) notes.push_back(note);
    const double seconds = section.steps * arrangement.StepSeconds();
    const SongPart& part = arrangement.parts().at(section.part);
    const auto& sections = arrangement.sections();
    const auto opening = std::find_if(sections.begin(), sections.end(), [&](const Arrangement::Section& turn) {
        return turn.part == section.part && turn.singer == Arrangement::Singer::Player;
    });
    const int openingStep = opening != sections.end() ? opening->firstStep : part.firstBar * Arrangement::StepsPerBar;
    const auto holdSteps =
        std::max(kShortestHold, static_cast<int>(std::ceil(kHoldSeconds / arrangement.StepSeconds() - 1e-9)));

    std::vector<ChartNote> picked;
    for (std::size_t index : Chosen(arrangement, notes, seconds, difficulty)) {
        const MelodyNote& note = notes[index];
        ChartNote chart;
        chart.step = note.step;
        chart.midi = note.midi;
        // A hold lets go a step early, so the next press is a fresh one.
        chart.hold = note.length >= holdSteps ? note.length - 1 : 0;
        chart.jump = JumpsFrom(part, openingStep, note.step) <= difficulty;
        picked.push_back(chart);
    }
    return picked;
}

}  // namespace game::songgen
