// The chart model the game plays from: the parsed records and one section model per section.
#pragma once

#include "game/gameplay/chart/KessaNote.h"
#include "game/gameplay/chart/KessaSection.h"
#include "game/gameplay/chart/NoteType.h"
#include "game/gameplay/chart/Root.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::Zorvik {

class KessaSong {
public:
    using NoteType = Zorvik::NoteType;
    using KessaNote = Zorvik::KessaNote;
    using KessaSection = Zorvik::KessaSection;

    // Parses the chart text and builds its sections. Throws std::runtime_error for
    // unreadable text, a chart without "song" or "song"."notes", and a null section
    // ("Song Root is null."); std::out_of_range for a short note entry.
    explicit KessaSong(std::string_view text);

    // Sections and the notes scheduled from them point into this model: move it, never copy it.
    KessaSong(const KessaSong&) = delete;
    KessaSong& operator=(const KessaSong&) = delete;
    KessaSong(KessaSong&&) noexcept = default;
    KessaSong& operator=(KessaSong&&) noexcept = default;

    const std::optional<std::string>& SongName() const { return dataRoot.song->SongSong; }
    void SetSongName(std::optional<std::string> value) { dataRoot.song->SongSong = std::move(value); }
    std::int64_t Bpm() const { return dataRoot.song->Bpm; }
    void SetBpm(std::int64_t value) { dataRoot.song->Bpm = value; }
    std::int64_t Speed() const { return dataRoot.song->Speed; }
    void SetSpeed(std::int64_t value) { dataRoot.song->Speed = value; }
    bool NeedVoices() const { return dataRoot.song->NeedsVoices; }
    void SetNeedVoices(bool value) { dataRoot.song->NeedsVoices = value; }
    const std::optional<std::string>& Player1() const { return dataRoot.song->Player1; }
    void SetPlayer1(std::optional<std::string> value) { dataRoot.song->Player1 = std::move(value); }
    const std::optional<std::string>& Player2() const { return dataRoot.song->Player2; }
    void SetPlayer2(std::optional<std::string> value) { dataRoot.song->Player2 = std::move(value); }

    // Writes the model back as a chart, every section carrying the song's bpm, and
    // replaces the file at savePath. Throws std::runtime_error when it cannot be written.
    void SaveSong(const std::filesystem::path& savePath);

    Json::Song::Root dataRoot;
    std::vector<KessaSection> Sections;
};

}  // namespace game::Zorvik
