// Form, owners and melody of a song from its style and seed.
#include "tools/songgen/Arrangement.h"

#include "tools/songgen/MelodyWriter.h"
#include "tools/songgen/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game::songgen {

namespace {

std::size_t SectionCount(const SongStyle& style, std::optional<double> maxSeconds) {
    const std::size_t all = style.form.size();
    if (!maxSeconds) return all;
    const double stepSeconds = 15.0 / static_cast<double>(style.bpm);
    const double sectionSeconds = Arrangement::StepsPerSection * stepSeconds;
    const double outroSeconds = Arrangement::OutroBars * Arrangement::StepsPerBar * stepSeconds;
    const double fit = std::floor((*maxSeconds - outroSeconds) / sectionSeconds);
    return std::clamp<std::size_t>(fit > 1.0 ? static_cast<std::size_t>(fit) : 1, 1, all);
}

}  // namespace

Arrangement::Arrangement(const SongStyle& style, std::optional<double> maxSeconds)
    : style_(style), scale_(style.tonic, style.minor) {
    if (style.form.empty()) throw std::invalid_argument(style.title + " has no sections");
    const std::size_t count = SectionCount(style, maxSeconds);
    for (std::size_t i = 0; i < count; ++i) {
        Section section;
        section.firstStep = static_cast<int>(i) * StepsPerSection;
        section.kind = SongStyle::KindOf(style.form[i]);
        section.mustHitSection = i % 2 == 1;
        sections_.push_back(section);
    }

    MelodyWriter writer(scale_, style.energy, SeededRandom(style.seed).Fork(1));
    MelodyWriter::Phrase call;
    // The chorus comes back the same every time: the hook that makes it a song.
    std::optional<MelodyWriter::Phrase> chorusCall, chorusAnswer;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& section = sections_[i];
        const auto& chords = style.ChordsOf(section.kind);
        const bool chorus = section.kind == SongStyle::SectionKind::Chorus && i > 0;
        auto& remembered = section.mustHitSection ? chorusAnswer : chorusCall;
        MelodyWriter::Phrase phrase;
        if (chorus && remembered) {
            phrase = *remembered;
        } else {
            phrase = section.mustHitSection ? writer.Answer(call, section.kind, chords)
                                            : writer.Call(section.kind, chords, i == 0);
            if (chorus) remembered = phrase;
        }
        if (!section.mustHitSection) call = phrase;
        for (MelodyNote note : phrase.notes) {
            note.step += section.firstStep;
            note.player = section.mustHitSection;
            melody_.push_back(note);
        }
    }
}

int Arrangement::bars() const { return static_cast<int>(sections_.size()) * BarsPerSection + OutroBars; }

std::optional<std::size_t> Arrangement::SectionOfBar(int bar) const {
    const auto index = static_cast<std::size_t>(bar / BarsPerSection);
    if (bar < 0 || index >= sections_.size()) return std::nullopt;
    return index;
}

int Arrangement::ChordOfBar(int bar) const {
    const auto section = SectionOfBar(bar);
    if (!section) return 0;
    const auto& chords = style_.ChordsOf(sections_[*section].kind);
    return chords[static_cast<std::size_t>(bar % BarsPerSection) % chords.size()];
}

}  // namespace game::songgen
