// Lays each singer's picked notes onto the four lanes by the melody's contour, one section record per section.
#include "tools/songgen/ChartWriter.h"

#include "engine/numeric/Decimal.h"
#include "game/gameplay/chart/ChartJson.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/NoteSpawnRule.h"
#include "game/gameplay/chart/Song.h"
#include "tools/songgen/NotePicker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace game::songgen {

namespace {

using Zorvik::Json::Note;
using Zorvik::Json::Song;

// The player's character, as the character catalogue names it.
constexpr const char* kPlayer = "bf";

// Higher notes go further right; the section's distinct pitches are spread over the lanes.
std::vector<int> Lanes(const std::vector<ChartNote>& notes) {
    std::vector<int> pitches;
    for (const ChartNote& note : notes) pitches.push_back(note.midi);
    std::sort(pitches.begin(), pitches.end());
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    const auto distinct = static_cast<int>(pitches.size());
    std::vector<int> lanes(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto rank = static_cast<int>(std::lower_bound(pitches.begin(), pitches.end(), notes[i].midi) -
                                           pitches.begin());
        if (distinct == 1) {
            lanes[i] = 1;
        } else if (distinct == 3 && rank == 1) {
            // The middle pitch leans towards the outer one it is nearer, so that both inner lanes get played.
            lanes[i] = pitches[1] - pitches[0] < pitches[2] - pitches[1] ? 1 : 2;
        } else if (distinct < 4) {
            lanes[i] = static_cast<int>(std::lround(rank * 3.0 / (distinct - 1)));
        } else {
            lanes[i] = rank * 4 / distinct;
        }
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

// A jump's second lane mirrors the first; it is left out where a neighbouring press would come
// on one of its lanes within a sixteenth.
std::optional<int> JumpLane(const std::vector<ChartNote>& notes, const std::vector<int>& lanes, std::size_t i) {
    if (!notes[i].jump) return std::nullopt;
    const int partner = 3 - lanes[i];
    const bool crowdedBefore = i > 0 && notes[i].step - notes[i - 1].step < 2 && lanes[i - 1] == partner;
    const bool crowdedAfter = i + 1 < notes.size() && notes[i + 1].step - notes[i].step < 2;
    if (crowdedBefore || crowdedAfter) return std::nullopt;
    return partner;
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
    std::vector<std::shared_ptr<Note>> sections;
    for (const Arrangement::Section& section : arrangement.sections()) {
        auto record = std::make_shared<Note>();
        record->MustHitSection = section.singer == Arrangement::Singer::Player;
        record->LengthInSteps = section.steps;
        record->sectionNotes.emplace();
        record->Bpm = style.bpm;
        record->ChangeBpm = false;
        sections.push_back(record);
        if (section.singer == Arrangement::Singer::None) continue;
        const auto notes = NotePicker::Pick(arrangement, section, difficulty);
        const auto lanes = Lanes(notes);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const ChartNote& note = notes[i];
            const engine::Decimal time = Milliseconds(arrangement, note.step);
            const engine::Decimal hold = note.hold > 0 ? Milliseconds(arrangement, note.hold) : engine::Decimal();
            // The singer owns the section, so lane codes 0–3 are theirs.
            record->sectionNotes->push_back({time, engine::Decimal(lanes[i]), hold});
            if (const auto partner = JumpLane(notes, lanes, i))
                record->sectionNotes->push_back({time, engine::Decimal(*partner), engine::Decimal()});
        }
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
