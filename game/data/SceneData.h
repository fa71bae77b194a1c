// One song of the catalogue: how it is presented and played, on top of its saved progress.
#pragma once

#include "engine/core/Vector2.h"
#include "game/data/SaveData.h"
#include "game/data/eSongTag.h"

#include <string>

namespace game {

// Sprites and character templates are named by their resource names; the scenes that
// show them resolve the names.
class SceneData : public SaveData {
public:
    std::string loadSceneName;
    // The opponent shown in play.
    std::string characterTemplate;
    // The opponent's icon on the health bar.
    std::string icon;
    std::string background;
    // The opponent's picture in the song list, and its backdrop.
    std::string avatar;
    std::string avatarBackGround;
    engine::Vector2 backgroundOffset;
    engine::Vector2 characterPositionOffset;
    float iconOffsetX = 0.0f;
    // Also the song name of its charts, and the stem of its audio files.
    std::string songName;
    // The tab the song is listed under.
    std::string bundleName;
    std::int32_t bundleIndex = 0;
    // The singers the charts name, lower case.
    std::string playerName;
    std::string enemyName;
    // The folder of the packaged charts and audio, inside the packaged resources.
    std::string songFolderDir;
    eSongTag songTag = eSongTag::None;
    bool isNewSong = false;
    // Remote locations of the music and the vocals; empty for packaged songs.
    std::string songURL;
    std::string voiceURL;
    // A modified chart plays with its own player character instead of the default one.
    bool isModified = false;
    std::string mainTemplate;
    engine::Vector2 mainPositionOffset;
    std::string mainIcon;
};

}  // namespace game
