// Parts, exchanges and the note plan of a song from its style and seed.
#include "tools/songgen/Arrangement.h"

#include "tools/songgen/MelodyWriter.h"
#include "tools/songgen/SeededRandom.h"

#include <stdexcept>

namespace game::songgen {

namespace {

using Kind = SongStyle::PartKind;

// The busiest chart plays every sung note, so the lines are written as busy as it should be.
constexpr double kSungNotesPerSecond = 4.3;

bool Sung(Kind kind) { return kind == Kind::Verse || kind == Kind::Chorus; }

}  // namespace

Arrangement::Arrangement(const SongStyle& style, std::optional<double> maxSeconds)
    : style_(style), scale_(style.tonic, style.minor), parts_(SongForm::Plan(style, maxSeconds)) {
    const int exchangeBars = SongForm::BarsPerExchange(style.bpm);
    MelodyWriter writer(scale_, StepSeconds(), kSungNotesPerSecond, SeededRandom(style.seed).Fork(1));
    // The chorus opens with the same line every time: the hook that makes it a song.
    std::optional<MelodyWriter::Phrase> hook;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const SongPart& part = parts_[p];
        if (!Sung(part.kind)) {
            sections_.push_back({part.firstBar * StepsPerBar, part.bars * StepsPerBar, Singer::None, p});
            continue;
        }
        MelodyWriter::Phrase call;
        for (int bar = 0; bar < part.bars; bar += exchangeBars) {
            const int first = (part.firstBar + bar) * StepsPerBar;
            // The player leads each exchange and the opponent answers; the tutorial's partner leads.
            const bool leads = (bar / exchangeBars) % 2 == 0;
            const bool player = leads != style.Tutorial();
            std::vector<int> chords;
            for (int b = 0; b < exchangeBars; ++b) chords.push_back(ChordOfBar(part.firstBar + bar + b));
            MelodyWriter::Phrase phrase;
            if (!leads) {
                phrase = writer.Answer(call, part.kind, chords);
            } else if (part.kind == Kind::Chorus && bar == 0 && hook) {
                phrase = *hook;
            } else {
                phrase = writer.Call(part.kind, chords);
                if (part.kind == Kind::Chorus && bar == 0) hook = phrase;
            }
            if (leads) call = phrase;
            sections_.push_back({first, exchangeBars * StepsPerBar, player ? Singer::Player : Singer::Opponent, p});
            for (MelodyNote note : phrase.notes) {
                note.step += first;
                note.player = player;
                melody_.push_back(note);
            }
        }
    }
}

const SongPart& Arrangement::PartOfBar(int bar) const {
    for (const SongPart& part : parts_)
        if (bar >= part.firstBar && bar < part.firstBar + part.bars) return part;
    throw std::out_of_range("bar " + std::to_string(bar) + " is past the song's end");
}

int Arrangement::ChordOfBar(int bar) const {
    const SongPart& part = PartOfBar(bar);
    if (part.kind == Kind::Ending) return 0;
    const auto& chords = style_.ChordsOf(part.kind);
    return chords[static_cast<std::size_t>(bar - part.firstBar) % chords.size()];
}

}  // namespace game::songgen
