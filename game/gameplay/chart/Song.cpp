// The "song" record's constructor and file loading.
#include "game/gameplay/chart/Song.h"

#include "game/gameplay/chart/ChartJson.h"
#include "game/gameplay/chart/Root.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace game::Zorvik::Json {

// Fills a song record from given values, leaving Notes, SectionLengths and Sections at their
// defaults, and loads a chart file. Loading reads the whole file in binary mode and hands the text
// to ChartJson::Parse; a file that cannot be opened throws before that.
Song::Song(std::string player2, std::string player1, std::int64_t speed, bool needsVoices, std::string title,
           std::int64_t bpm)
    : Player2(std::move(player2)), Player1(std::move(player1)), Speed(speed), NeedsVoices(needsVoices),
      SongSong(std::move(title)), Bpm(bpm) {}

Song::Root Song::LoadSong(const std::filesystem::path& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error("Could not read " + filePath.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ChartJson::Parse(text.str());
}

}  // namespace game::Zorvik::Json
