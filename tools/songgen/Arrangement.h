// The plan of one song: its parts, the singers' exchanges, one chord per bar, and the note plan
// that both the singers and the charts follow.
#pragma once

#include "tools/songgen/MelodyNote.h"
#include "tools/songgen/Scale.h"
#include "tools/songgen/SongForm.h"
#include "tools/songgen/SongStyle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game::songgen {

class Arrangement {
public:
    static constexpr int StepsPerBeat = 4;
    static constexpr int StepsPerBar = 16;

    enum class Singer { None, Player, Opponent };

    // One section of the charts: a singer's turn, or an instrumental stretch (intro, break, ending).
    struct Section {
        int firstStep = 0;
        int steps = 0;
        Singer singer = Singer::None;
        // Index into parts().
        std::size_t part = 0;
    };

    // maxSeconds, when set, keeps only the parts that fit, for quick runs.
    Arrangement(const SongStyle& style, std::optional<double> maxSeconds);

    const SongStyle& style() const { return style_; }
    const Scale& scale() const { return scale_; }
    const std::vector<SongPart>& parts() const { return parts_; }
    const std::vector<Section>& sections() const { return sections_; }
    // Every sung note, in time order: the hard charts play all of them, the easier ones a choice.
    const std::vector<MelodyNote>& melody() const { return melody_; }

    int bars() const { return parts_.back().firstBar + parts_.back().bars; }
    int totalSteps() const { return bars() * StepsPerBar; }
    const SongPart& PartOfBar(int bar) const;
    // Chord root degree of a bar; the ending rests on the tonic.
    int ChordOfBar(int bar) const;

    double StepSeconds() const { return 15.0 / static_cast<double>(style_.bpm); }
    double StepMilliseconds(double step) const { return step * 15000.0 / static_cast<double>(style_.bpm); }
    double Seconds() const { return totalSteps() * StepSeconds(); }

private:
    SongStyle style_;
    Scale scale_;
    std::vector<SongPart> parts_;
    std::vector<Section> sections_;
    std::vector<MelodyNote> melody_;
};

}  // namespace game::songgen
