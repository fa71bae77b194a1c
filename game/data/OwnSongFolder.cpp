// Checking a folder of the player's songs: its instrumental, its charts and its audio.
#include "game/data/OwnSongFolder.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"
#include "engine/media/OggDecoder.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/SongMetaV2.h"

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>
#include <vector>

namespace game {

namespace {

namespace fs = std::filesystem;

// Charts are read as the battle reads them: the normal one first, for the singers' names.
constexpr std::array<std::size_t, 3> kChartOrder{1, 0, 2};

bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a regular file is refused, as is a path
    // whose status cannot be read.
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// The file names directly in the folder; false when it cannot be listed.
bool ListNames(const fs::path& folder, std::set<std::string>& names) {
    std::error_code error;
    // The overloads taking an error code report failures there instead of throwing, and the loop
    // stops at the first one.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.insert(it->path().filename().string());
    return !error;
}

OwnSongProblem ReadChart(const fs::path& file, OwnSongFolder& song) {
    const engine::FileReadResult read = engine::AtomicFile::Read(file);
    if (!read) return {"own_song_unreadable", "{0} cannot be read", {file.filename().string()}};
    try {
        const Zorvik::KessaSong chart(read.bytes);
        // The first chart that names either singer decides both names. Later charts are still
        // parsed, to show that they are charts, but leave the names alone.
        if (song.playerName.empty() && song.enemyName.empty()) {
            const SongMetaV2 meta = SongMetaV2::FromChart(chart, "");
            song.playerName = meta.playerName;
            song.enemyName = meta.enemyName;
        }
    } catch (const std::exception& e) {
        // The log keeps the parser's reason, while the returned problem carries only the file
        // name.
        engine::Log::Warning("[OwnSongs] " + file.string() + ": " + e.what());
        return {"own_song_not_chart", "{0} is not a chart", {file.filename().string()}};
    }
    return {};
}

OwnSongProblem CheckAudio(const fs::path& file) {
    try {
        // The call matters for its exception alone: one that is thrown becomes the problem.
        engine::OggDecoder::ProbeFile(file);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[OwnSongs] ") + e.what());
        return {"own_song_not_decoding", "{0} does not decode", {file.filename().string()}};
    }
    return {};
}

// Stops at the first problem, going from the name and the folder listing to the costlier reading
// of charts and audio. An empty problem means that every check passed; fields filled before a
// failure stay in the song.
OwnSongProblem Check(const fs::path& folder, OwnSongFolder& song) {
    // Comes before the disk is touched, so a refused name never reaches the file system.
    if (!engine::IsPlainFileName(song.name)) return {"own_song_bad_name", "not a plain folder name", {}};
    std::error_code error;
    // Looks at the entry itself, since a status that follows links would report a linked folder as
    // a directory.
    const fs::file_type type = fs::symlink_status(folder, error).type();
    if (type == fs::file_type::symlink) return {"own_song_link", "a link, not a folder", {}};
    if (type != fs::file_type::directory) return {"own_song_not_folder", "not a folder", {}};
    std::set<std::string> names;
    if (!ListNames(folder, names)) return {"own_song_folder_unreadable", "the folder cannot be read", {}};

    std::vector<std::string> instrumentals;
    // The strict comparison skips a file named just like the suffix, which would leave an empty
    // title.
    for (const std::string& name : names)
        if (name.size() > OwnSongFolder::kInstrumental.size() && name.ends_with(OwnSongFolder::kInstrumental))
            instrumentals.push_back(name);
    if (instrumentals.empty()) return {"own_song_no_instrumental", "no instrumental <Title>_Inst.ogg", {}};
    if (instrumentals.size() > 1) return {"own_song_two_instrumentals", "more than one *_Inst.ogg", {}};
    const std::string& instrumental = instrumentals.front();
    song.title = instrumental.substr(0, instrumental.size() - OwnSongFolder::kInstrumental.size());
    const std::string voices = song.title + std::string(OwnSongFolder::kVoices);

    // Every file the battle will open must be a plain file of this folder.
    std::vector<std::string> used{instrumental};
    // Voices are optional, but once present they face the same checks as the instrumental.
    if (names.contains(voices)) used.push_back(voices);
    for (std::size_t d = 0; d < song.charts.size(); ++d) {
        const std::string chart = OwnSongFolder::ChartFile(song.title, d);
        // The lookup is exact: ChartFile lowers the title's ASCII letters, so a chart whose name
        // keeps capitals counts as absent.
        song.charts[d] = names.contains(chart);
        if (song.charts[d]) used.push_back(chart);
    }
    // The listing also holds subfolders and links, so a matching name alone does not prove a
    // readable file.
    for (const std::string& name : used)
        if (!IsPlainFile(folder / name)) return {"own_song_not_plain_file", "{0} is not a plain file", {name}};

    // One chart of any difficulty is enough; the message names the normal one, index 1.
    if (std::none_of(song.charts.begin(), song.charts.end(), [](bool present) { return present; }))
        return {"own_song_no_chart", "no chart {0}", {OwnSongFolder::ChartFile(song.title, 1)}};
    // With all three present, the normal chart is read first, then easy, then hard, and the first
    // unreadable one ends the check.
    for (const std::size_t d : kChartOrder)
        if (song.charts[d])
            if (OwnSongProblem why = ReadChart(folder / OwnSongFolder::ChartFile(song.title, d), song); !why.empty()) return why;
    if (OwnSongProblem why = CheckAudio(folder / instrumental); !why.empty()) return why;
    if (names.contains(voices)) return CheckAudio(folder / voices);
    return {};
}

}  // namespace

OwnSongFolder OwnSongFolder::Read(const fs::path& songsFolder, const std::string& name) {
    OwnSongFolder song;
    song.name = name;
    // Check reads song.name, so the name is set before this call. The song is returned even with a
    // problem, and callers have to look at that field.
    song.problem = Check(songsFolder / name, song);
    return song;
}

std::string OwnSongFolder::ChartFile(std::string_view title, std::size_t difficulty) {
    static constexpr std::array<std::string_view, 3> kSuffixes{"-easy", "", "-hard"};
    // Title "My Song" gives "my song-easy.json", "my song.json" and "my song-hard.json" for 0, 1
    // and 2; at() throws for a higher difficulty.
    return engine::ToLowerAscii(title) + std::string(kSuffixes.at(difficulty)) + ".json";
}

}  // namespace game
