// Rhythm cells and a chord-aware random walk make singable phrases.
#include "tools/songgen/MelodyWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game::songgen {

namespace {

using Kind = SongStyle::PartKind;
using Hits = MelodyWriter::Hits;

// The melody keeps within these degrees of the tonic: a singer's comfortable tenth.
constexpr int kLowest = -2;
constexpr int kHighest = 7;
constexpr int kStepsPerBeat = 4;

// One or two beats of rhythm: onsets and lengths in steps from the cell's start.
struct Cell {
    Hits hits;
    int beats;
    // Weight in a verse and in a chorus, before the line's busyness shapes it.
    std::array<double, 2> weight;
};

const std::vector<Cell>& Cells() {
    static const std::vector<Cell> cells = {
        {{{0, 4}}, 1, {3.0, 2.0}},                        // quarter
        {{{0, 2}, {2, 2}}, 1, {3.0, 3.5}},                // two eighths
        {{{2, 2}}, 1, {1.0, 1.5}},                        // off-beat eighth
        {{{0, 3}, {3, 1}}, 1, {1.0, 1.0}},                // dotted eighth and sixteenth
        {{{0, 1}, {1, 1}, {2, 2}}, 1, {1.0, 1.5}},        // two sixteenths and an eighth
        {{{0, 2}, {2, 1}, {3, 1}}, 1, {1.0, 1.5}},        // an eighth and two sixteenths
        {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, 1, {0.5, 0.8}},  // four sixteenths
        {{{0, 8}}, 2, {1.2, 1.0}},                        // half note
        {{{0, 6}, {6, 2}}, 2, {1.2, 1.5}},                // dotted quarter and eighth
        {{}, 1, {0.6, 0.3}},                              // rest
    };
    return cells;
}

constexpr std::size_t kRest = 9;
constexpr std::size_t kOffBeat = 2;

std::size_t Column(Kind kind) { return kind == Kind::Chorus ? 1 : 0; }

}  // namespace

MelodyWriter::MelodyWriter(const Scale& scale, double stepSeconds, double notesPerSecond, SeededRandom random)
    : scale_(scale),
      beatSeconds_(stepSeconds * kStepsPerBeat),
      notesPerSecond_(notesPerSecond),
      closingBeats_(std::clamp(static_cast<int>(std::lround(0.65 / beatSeconds_)), 1, 3)),
      random_(random) {}

MelodyWriter::Hits MelodyWriter::Rhythm(Kind kind, int beats, bool closing) {
    const auto& cells = Cells();
    const std::size_t column = Column(kind);
    const int free = closing ? beats - closingBeats_ : beats;
    // Notes a beat the cells should carry so that the whole stretch, long note included, is as busy as asked.
    const double wanted = notesPerSecond_ * beatSeconds_ * beats - (closing ? 1.0 : 0.0);
    const double perBeat = free > 0 ? std::max(0.5, wanted / free) : 0.0;
    Hits rhythm;
    std::vector<double> weights(cells.size());
    for (int beat = 0; beat < free;) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            const bool fits = cell.beats <= free - beat;
            // Every stretch starts on its downbeat, so even the sparsest chart has a note there.
            const bool opens = beat > 0 || (i != kRest && i != kOffBeat);
            const double density = static_cast<double>(cell.hits.size()) / cell.beats;
            const double miss = density - perBeat;
            weights[i] = fits && opens ? cell.weight[column] * std::exp(-miss * miss / 0.7) : 0.0;
        }
        const Cell& cell = cells[random_.Weighted(weights)];
        for (const auto& hit : cell.hits) rhythm.push_back({beat * kStepsPerBeat + hit[0], hit[1]});
        beat += cell.beats;
    }
    // The last note lets a step go before the next singer comes in.
    if (closing) rhythm.push_back({free * kStepsPerBeat, closingBeats_ * kStepsPerBeat - 1});
    return rhythm;
}

int MelodyWriter::ChordToneNear(int degree, int chord, bool rootOnly) {
    // A phrase settles on the nearest root rather than leaping to a far one.
    if (rootOnly) {
        int best = kHighest + 7;
        for (int x = kLowest; x <= kHighest; ++x)
            if (((x - chord) % 7 + 7) % 7 == 0 && std::abs(x - degree) < std::abs(best - degree)) best = x;
        return best;
    }
    std::vector<int> candidates;
    std::vector<double> weights;
    for (int x = kLowest; x <= kHighest; ++x) {
        if (!Scale::IsChordTone(x, chord)) continue;
        double weight = std::exp(-std::abs(x - degree) / 1.6);
        if (x == degree) weight *= 0.4;
        if ((x - degree) * direction_ > 0) weight *= 1.3;
        candidates.push_back(x);
        weights.push_back(weight);
    }
    const int chosen = candidates[random_.Weighted(weights)];
    if (chosen != degree) direction_ = chosen > degree ? 1 : -1;
    return chosen;
}

int MelodyWriter::Vowel(int length) {
    // a e i o u; open vowels carry the long notes.
    static constexpr std::array<double, Vowels> kShort = {3.0, 1.5, 1.2, 2.0, 1.0};
    static constexpr std::array<double, Vowels> kLong = {4.0, 0.5, 0.3, 3.0, 1.0};
    return static_cast<int>(random_.Weighted(length >= 6 ? kLong : kShort));
}

void MelodyWriter::AddPitches(const Hits& rhythm, int offset, const std::vector<int>& chords,
                              int& degree, bool closing, Phrase& phrase) {
    // Leap back, step back, repeat, step on, leap on: mostly onwards, as a line carries on.
    static constexpr std::array<double, 5> kMoves = {0.6, 1.2, 0.6, 2.2, 0.6};
    static constexpr std::array<int, 5> kMoveSize = {-2, -1, 0, 1, 2};
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
        const int step = offset + rhythm[i][0];
        const int chord = chords[static_cast<std::size_t>(step / 16) % chords.size()];
        if (closing && i + 1 == rhythm.size()) {
            degree = ChordToneNear(degree, chord, true);
        } else if (step % kStepsPerBeat == 0) {
            degree = ChordToneNear(degree, chord, false);
        } else {
            const int move = kMoveSize[random_.Weighted(kMoves)] * direction_;
            int next = degree + move;
            if (next > kHighest || next < kLowest) next = degree - move;
            if (next != degree) direction_ = next > degree ? 1 : -1;
            degree = next;
        }
        MelodyNote note;
        note.step = step;
        note.length = rhythm[i][1];
        note.midi = scale_.Midi(degree);
        note.vowel = Vowel(note.length);
        phrase.notes.push_back(note);
    }
}

MelodyWriter::Phrase MelodyWriter::Call(Kind kind, const std::vector<int>& chords) {
    Phrase phrase;
    int degree = ChordToneNear(2, chords.front(), false);
    phrase.firstDegree = degree;
    const int beats = static_cast<int>(chords.size()) * 4;
    const int half = beats / 2;
    phrase.opening = Rhythm(kind, half, false);
    AddPitches(phrase.opening, 0, chords, degree, false, phrase);
    AddPitches(Rhythm(kind, beats - half, true), half * kStepsPerBeat, chords, degree, true, phrase);
    return phrase;
}

MelodyWriter::Phrase MelodyWriter::Answer(const Phrase& call, Kind kind, const std::vector<int>& chords) {
    Phrase phrase;
    int degree = call.firstDegree + 2 * random_.Range(-1, 1);
    if (degree > kHighest || degree < kLowest) degree = call.firstDegree;
    phrase.firstDegree = degree;
    phrase.opening = call.opening;
    const int beats = static_cast<int>(chords.size()) * 4;
    const int half = beats / 2;
    AddPitches(call.opening, 0, chords, degree, false, phrase);
    AddPitches(Rhythm(kind, beats - half, true), half * kStepsPerBeat, chords, degree, true, phrase);
    return phrase;
}

}  // namespace game::songgen
