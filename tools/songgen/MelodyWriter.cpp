// Rhythm cells and a chord-aware random walk make singable phrases.
#include "tools/songgen/MelodyWriter.h"

#include <cmath>
#include <cstdlib>

namespace game::songgen {

namespace {

using Kind = SongStyle::SectionKind;
using Hits = MelodyWriter::Hits;

// The melody keeps within these degrees of the tonic: a singer's comfortable tenth.
constexpr int kLowest = -2;
constexpr int kHighest = 7;
constexpr int kStepsPerBeat = 4;
constexpr int kHalfSteps = 32;

// One or two beats of rhythm: onsets and lengths in steps from the cell's start.
struct Cell {
    Hits hits;
    int beats;
    // Weight in a verse, a chorus and a bridge, before the song's energy adds to the busy ones.
    std::array<double, 3> weight;
    // How much the song's energy adds to the weight (sixteenths come with energy).
    double busy;
};

const std::vector<Cell>& Cells() {
    static const std::vector<Cell> cells = {
        {{{0, 4}}, 1, {3.0, 2.0, 2.5}, 0.0},                       // quarter
        {{{0, 2}, {2, 2}}, 1, {3.0, 3.5, 1.0}, 0.0},               // two eighths
        {{{2, 2}}, 1, {1.0, 1.5, 0.5}, 0.0},                       // off-beat eighth
        {{{0, 3}, {3, 1}}, 1, {1.0, 1.0, 0.5}, 0.0},               // dotted eighth and sixteenth
        {{{0, 1}, {1, 1}, {2, 2}}, 1, {0.6, 1.0, 0.2}, 1.2},       // two sixteenths and an eighth
        {{{0, 2}, {2, 1}, {3, 1}}, 1, {0.6, 1.0, 0.2}, 1.2},       // an eighth and two sixteenths
        {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, 1, {0.3, 0.5, 0.1}, 1.2},  // four sixteenths
        {{{0, 8}}, 2, {1.2, 1.0, 4.0}, 0.0},                       // half note
        {{{0, 6}, {6, 2}}, 2, {1.2, 1.5, 2.0}, 0.0},               // dotted quarter and eighth
        {{}, 1, {0.8, 0.4, 0.8}, 0.0},                             // rest
    };
    return cells;
}

constexpr std::size_t kRest = 9;
constexpr std::size_t kOffBeat = 2;

}  // namespace

MelodyWriter::MelodyWriter(const Scale& scale, double energy, SeededRandom random)
    : scale_(scale), energy_(energy), random_(random) {}

MelodyWriter::Hits MelodyWriter::Rhythm(Kind kind, bool closing) {
    const auto& cells = Cells();
    const auto column = static_cast<std::size_t>(kind);
    // A closing half keeps its last two beats for the long final note.
    const int beats = closing ? 6 : 8;
    Hits rhythm;
    std::vector<double> weights(cells.size());
    for (int beat = 0; beat < beats;) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            const bool fits = cell.beats <= beats - beat;
            // Every half starts on its downbeat, so even the sparsest chart has a note there.
            const bool opens = beat > 0 || (i != kRest && i != kOffBeat);
            weights[i] = fits && opens ? cell.weight[column] + cell.busy * energy_ : 0.0;
        }
        const Cell& cell = cells[random_.Weighted(weights)];
        for (const auto& hit : cell.hits) rhythm.push_back({beat * kStepsPerBeat + hit[0], hit[1]});
        beat += cell.beats;
    }
    if (closing) rhythm.push_back({beats * kStepsPerBeat, 6});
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

MelodyWriter::Phrase MelodyWriter::Call(Kind kind, const std::vector<int>& chords, bool restFirstHalf) {
    Phrase phrase;
    int degree = ChordToneNear(2, chords.front(), false);
    phrase.firstDegree = degree;
    const auto first = restFirstHalf ? Hits{} : Rhythm(kind, false);
    const auto second = Rhythm(kind, true);
    phrase.firstRhythm = restFirstHalf ? second : first;
    AddPitches(first, 0, chords, degree, false, phrase);
    AddPitches(second, kHalfSteps, chords, degree, true, phrase);
    return phrase;
}

MelodyWriter::Phrase MelodyWriter::Answer(const Phrase& call, Kind kind, const std::vector<int>& chords) {
    Phrase phrase;
    int degree = call.firstDegree + 2 * random_.Range(-1, 1);
    if (degree > kHighest || degree < kLowest) degree = call.firstDegree;
    phrase.firstDegree = degree;
    phrase.firstRhythm = call.firstRhythm;
    AddPitches(call.firstRhythm, 0, chords, degree, false, phrase);
    AddPitches(Rhythm(kind, true), kHalfSteps, chords, degree, true, phrase);
    return phrase;
}

}  // namespace game::songgen
