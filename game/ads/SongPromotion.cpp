// Turning a catalogue song into the text and colour of an advert card.
#include "game/ads/SongPromotion.h"

#include "game/data/DataManager.h"

#include <array>
#include <cctype>

namespace game {
namespace {

// Builds one advert card per call, going round the named songs of the catalogue by a static
// counter. The accent goes by a song's place among them, so the fifth song shares the first one's
// colour.
constexpr std::array<engine::Color, 4> kAccents{engine::Color::FromBytes(255, 92, 170), engine::Color::FromBytes(64, 196, 255),
                                                engine::Color::FromBytes(120, 220, 90), engine::Color::FromBytes(255, 150, 50)};

std::string Capitalised(std::string name) {
    // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

sdk::AdPromotion SongPromotion::Next() {
    sdk::AdPromotion promotion;
    const auto& catalogue = DataManager::ScenesAsset;
    if (!catalogue) return promotion;
    std::vector<const SceneData*> songs;
    for (const auto& entry : catalogue->list)
        if (entry && !entry->songName.empty()) songs.push_back(entry.get());
    if (songs.empty()) return promotion;
    // With 5 songs and nextIndex at 7, the card takes index 2 and the counter moves to 8.
    const std::size_t index = nextIndex++ % songs.size();
    const SceneData& song = *songs[index];
    promotion.title = song.songName;
    promotion.subtitle = song.enemyName.empty() ? song.bundleName : "Duel " + Capitalised(song.enemyName) + " in " + song.bundleName;
    promotion.accent = kAccents[index % kAccents.size()];
    return promotion;
}

}  // namespace game
