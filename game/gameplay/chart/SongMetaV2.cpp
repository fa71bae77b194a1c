// Filling a bundle's song description from a chart.
#include "game/gameplay/chart/SongMetaV2.h"

#include <algorithm>

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::string FolderName(std::string_view name) {
    std::string folder = Lower(name);
    std::replace(folder.begin(), folder.end(), ' ', '_');
    return folder;
}

}  // namespace

SongMetaV2 SongMetaV2::FromChart(const Zorvik::KessaSong& song, std::string_view bundleName) {
    // A chart may leave names out; they read as empty rather than failing the whole bundle.
    const std::string title = song.SongName().value_or("");
    SongMetaV2 meta;
    meta.songName = title;
    meta.bundleName = std::string(bundleName);
    meta.playerName = Lower(song.Player1().value_or(""));
    meta.enemyName = Lower(song.Player2().value_or(""));
    meta.songFolderDir = "Bundles/" + FolderName(bundleName) + "/" + FolderName(title);
    return meta;
}

}  // namespace game
