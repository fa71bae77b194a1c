// Counts the sung parts a length needs and lays them out around the break.
#include "tools/songgen/SongForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace game::songgen {

namespace {

using Kind = SongStyle::PartKind;

constexpr double kLongestExchangeSeconds = 4.9;
// The first notes come after the game's 3 s lead-in, with a bar or two of groove to settle into.
constexpr double kShortestIntroSeconds = 4.0;
// The tutorial's messages come at 0 and 7 s; the partner's first line scrolls in under the second.
constexpr double kShortestTutorialIntroSeconds = 10.0;
constexpr int kEndingBars = 2;

int IntroBars(const SongStyle& style) {
    if (!style.Tutorial()) return 2 * SongForm::BarSeconds(style.bpm) >= kShortestIntroSeconds ? 2 : 4;
    int bars = 2;
    while (bars * SongForm::BarSeconds(style.bpm) < kShortestTutorialIntroSeconds) bars += 2;
    return bars;
}

// Slow songs get a short break: two bars of them already take a while.
int BreakBars(std::int64_t bpm) { return SongForm::BarSeconds(bpm) >= 2.2 ? 2 : 4; }

// Verses and choruses alternate up to the break; one or two choruses follow it.
std::vector<Kind> Sequence(int sung) {
    std::vector<Kind> kinds;
    const int after = sung >= 5 ? 2 : sung >= 3 ? 1 : 0;
    for (int i = 0; i < sung - after; ++i) kinds.push_back(i % 2 == 0 ? Kind::Verse : Kind::Chorus);
    if (after > 0) kinds.push_back(Kind::Break);
    for (int i = 0; i < after; ++i) kinds.push_back(Kind::Chorus);
    return kinds;
}

int BarsOf(Kind kind, const SongStyle& style, int sungBars) {
    switch (kind) {
        case Kind::Intro: return IntroBars(style);
        case Kind::Break: return BreakBars(style.bpm);
        case Kind::Ending: return kEndingBars;
        default: return sungBars;
    }
}

std::vector<SongPart> Layout(const std::vector<Kind>& middle, const SongStyle& style,
                             int sungBars = SongForm::SungBars) {
    std::vector<Kind> kinds = {Kind::Intro};
    kinds.insert(kinds.end(), middle.begin(), middle.end());
    kinds.push_back(Kind::Ending);
    std::vector<SongPart> parts;
    std::array<int, 5> seen{};
    int bar = 0;
    for (Kind kind : kinds) {
        SongPart part;
        part.kind = kind;
        part.firstBar = bar;
        part.bars = BarsOf(kind, style, sungBars);
        part.occurrence = seen[static_cast<std::size_t>(kind)]++;
        bar += part.bars;
        parts.push_back(part);
    }
    return parts;
}

double Seconds(const std::vector<SongPart>& parts, std::int64_t bpm) {
    return (parts.back().firstBar + parts.back().bars) * SongForm::BarSeconds(bpm);
}

}  // namespace

int SongForm::BarsPerExchange(std::int64_t bpm) {
    int bars = 4;
    while (bars > 1 && bars * BarSeconds(bpm) > kLongestExchangeSeconds) bars /= 2;
    return bars;
}

std::vector<SongPart> SongForm::Plan(const SongStyle& style, std::optional<double> maxSeconds) {
    if (style.bpm < 40 || style.bpm > 300) throw std::invalid_argument(style.title + " has no usable tempo");
    int sung = 1;
    while (Seconds(Layout(Sequence(sung), style), style.bpm) < style.seconds) ++sung;
    if (!maxSeconds) return Layout(Sequence(sung), style);
    while (sung > 1 && Seconds(Layout(Sequence(sung), style), style.bpm) > *maxSeconds) --sung;
    // A quick run may even cut its one sung part down, to a single exchange each way.
    const int pair = 2 * BarsPerExchange(style.bpm);
    int bars = SungBars;
    while (bars > pair && Seconds(Layout(Sequence(sung), style, bars), style.bpm) > *maxSeconds) bars -= pair;
    return Layout(Sequence(sung), style, bars);
}

}  // namespace game::songgen
