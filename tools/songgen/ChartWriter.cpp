// Thins the melody into three charts and maps its contour onto the four lanes.
#include "tools/songgen/ChartWriter.h"

#include "engine/numeric/Decimal.h"
#include "game/gameplay/chart/ChartJson.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/NoteSpawnRule.h"
#include "game/gameplay/chart/Song.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace game::songgen {

namespace {

using Zorvik::Json::Note;
using Zorvik::Json::Song;

// The player's character, as the character catalogue names it.
constexpr const char* kPlayer = "bf";

struct Density {
    // Notes only on steps that are multiples of this.
    int grid;
    // At least this many steps after the previous note.
    int gap;
    // Notes at least this long become holds.
    int holdSteps;
};

// Easy plays on the beat, normal on eighths, hard the whole melody down to its sixteenths.
constexpr std::array<Density, 3> kDensity = {{{4, 4, 6}, {2, 2, 4}, {1, 1, 4}}};

std::vector<MelodyNote> Playable(const std::vector<MelodyNote>& melody, const Density& density) {
    std::vector<MelodyNote> kept;
    for (const MelodyNote& note : melody) {
        if (note.step % density.grid != 0) continue;
        if (!kept.empty() && note.step - kept.back().step < density.gap) continue;
        kept.push_back(note);
    }
    return kept;
}

// Higher notes go further right; a section's distinct pitches are spread over the lanes.
std::vector<int> Lanes(const std::vector<MelodyNote>& notes) {
    std::vector<int> lanes(notes.size());
    for (std::size_t first = 0; first < notes.size();) {
        const int section = notes[first].step / Arrangement::StepsPerSection;
        std::size_t end = first;
        std::vector<int> pitches;
        while (end < notes.size() && notes[end].step / Arrangement::StepsPerSection == section)
            pitches.push_back(notes[end++].midi);
        std::sort(pitches.begin(), pitches.end());
        pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
        const auto distinct = static_cast<int>(pitches.size());
        for (std::size_t i = first; i < end; ++i) {
            const auto rank = static_cast<int>(
                std::lower_bound(pitches.begin(), pitches.end(), notes[i].midi) - pitches.begin());
            if (distinct == 1) {
                lanes[i] = 1;
            } else if (distinct < 4) {
                lanes[i] = static_cast<int>(std::lround(rank * 3.0 / (distinct - 1)));
            } else {
                lanes[i] = rank * 4 / distinct;
            }
        }
        first = end;
    }
    // Two presses of one lane a sixteenth apart are no fun: step aside the way the tune goes.
    for (std::size_t i = 1; i < notes.size(); ++i) {
        if (lanes[i] != lanes[i - 1] || notes[i].step - notes[i - 1].step >= 2) continue;
        int side = notes[i].midi > notes[i - 1].midi   ? 1
                   : notes[i].midi < notes[i - 1].midi ? -1
                   : lanes[i - 1] <= 1                 ? 1
                                                       : -1;
        if (lanes[i] + side < 0 || lanes[i] + side > 3) side = -side;
        lanes[i] += side;
    }
    return lanes;
}

engine::Decimal Milliseconds(const Arrangement& arrangement, double steps) {
    return engine::Decimal(std::llround(arrangement.StepMilliseconds(steps)));
}

}  // namespace

std::string ChartWriter::FileName(const std::string& title, int difficulty) {
    std::string name = title;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (difficulty == Easy) name += "-easy";
    if (difficulty == Hard) name += "-hard";
    return name + ".json";
}

Song::Root ChartWriter::Build(const Arrangement& arrangement, int difficulty) {
    const SongStyle& style = arrangement.style();
    const Density& density = kDensity.at(static_cast<std::size_t>(difficulty));
    const auto notes = Playable(arrangement.melody(), density);
    const auto lanes = Lanes(notes);

    std::vector<std::shared_ptr<Note>> sections;
    for (const Arrangement::Section& section : arrangement.sections()) {
        auto record = std::make_shared<Note>();
        record->MustHitSection = section.mustHitSection;
        record->LengthInSteps = Arrangement::StepsPerSection;
        record->sectionNotes.emplace();
        record->Bpm = style.bpm;
        record->ChangeBpm = false;
        sections.push_back(record);
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const MelodyNote& note = notes[i];
        // A hold lets go a step early, so the next press is a fresh one.
        const engine::Decimal hold =
            note.length >= density.holdSteps ? Milliseconds(arrangement, note.length - 1) : engine::Decimal();
        const auto section = static_cast<std::size_t>(note.step / Arrangement::StepsPerSection);
        // The singer owns the section, so lane codes 0–3 are theirs.
        sections.at(section)->sectionNotes->push_back(
            {Milliseconds(arrangement, note.step), engine::Decimal(lanes[i]), hold});
    }

    auto song = std::make_shared<Song>(style.opponent, kPlayer, style.speeds.at(static_cast<std::size_t>(difficulty)),
                                       true, style.title, style.bpm);
    song->SectionLengths.emplace();
    song->Sections = static_cast<std::int64_t>(sections.size());
    song->Notes = std::move(sections);

    Song::Root root;
    root.bpm = static_cast<std::int32_t>(style.bpm);
    root.sections = static_cast<std::int32_t>(song->Sections);
    root.notes.emplace();
    root.song = std::move(song);
    return root;
}

std::string ChartWriter::Write(const Arrangement& arrangement, int difficulty) {
    std::string text = Zorvik::Json::ChartJson::Serialize(Build(arrangement, difficulty));
    const Zorvik::KessaSong model(text);
    std::size_t total = 0;
    for (const auto& section : model.Sections) total += section.Notes.size();
    const auto scheduled = NoteSpawnRule::Schedule(model);
    const std::string chart = FileName(arrangement.style().title, difficulty);
    if (scheduled.size() != total) throw std::runtime_error(chart + ": a note at or before 3000 ms would never play");
    for (const auto& behaviour : scheduled) {
        if (!NoteSpawnRule::IsValidLane(NoteSpawnRule::Lane(behaviour.note[1])))
            throw std::runtime_error(chart + ": a note has an invalid lane");
    }
    return text;
}

}  // namespace game::songgen
