// The plan of one song: sections with their owners, one chord per bar, and the lead melody.
#pragma once

#include "tools/songgen/MelodyNote.h"
#include "tools/songgen/Scale.h"
#include "tools/songgen/SongStyle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game::songgen {

class Arrangement {
public:
    static constexpr int StepsPerBeat = 4;
    static constexpr int StepsPerBar = 16;
    static constexpr int BarsPerSection = 4;
    static constexpr int StepsPerSection = StepsPerBar * BarsPerSection;
    // Instruments only, so the first notes come well after the game's 3 s lead-in.
    static constexpr int IntroBars = 2;
    // A closing chord that rings out after the last section.
    static constexpr int OutroBars = 2;

    struct Section {
        int firstStep = 0;
        SongStyle::SectionKind kind = SongStyle::SectionKind::Verse;
        // The player's section (else the opponent's): owners alternate, opponent first.
        bool mustHitSection = false;
    };

    // maxSeconds, when set, keeps only as many sections as fit (at least one), for quick runs.
    Arrangement(const SongStyle& style, std::optional<double> maxSeconds);

    const SongStyle& style() const { return style_; }
    const Scale& scale() const { return scale_; }
    const std::vector<Section>& sections() const { return sections_; }
    const std::vector<MelodyNote>& melody() const { return melody_; }

    // Sections and the outro.
    int bars() const;
    int totalSteps() const { return bars() * StepsPerBar; }
    // Chord root degree of a bar; the outro rests on the tonic.
    int ChordOfBar(int bar) const;
    // Section index of a bar, or none for the outro.
    std::optional<std::size_t> SectionOfBar(int bar) const;

    double StepSeconds() const { return 15.0 / static_cast<double>(style_.bpm); }
    double StepMilliseconds(double step) const { return step * 15000.0 / static_cast<double>(style_.bpm); }
    double Seconds() const { return totalSteps() * StepSeconds(); }

private:
    SongStyle style_;
    Scale scale_;
    std::vector<Section> sections_;
    std::vector<MelodyNote> melody_;
};

}  // namespace game::songgen
