// The root of the save: the player record and the saved states of characters and songs.
#pragma once

#include "game/data/FieldVisitable.h"
#include "game/data/SaveData.h"
#include "game/data/UserData.h"

#include <optional>
#include <vector>

namespace game {

// The lists are refilled from the catalogues just before a save; in between they are
// not kept in step with play.
class GameData : public FieldVisitable<GameData> {
public:
    // Empty only when a save was read that holds no player record.
    std::optional<UserData> user = UserData();
    // Null only when a save was read that stores a null list; merged like an empty one.
    std::optional<std::vector<SaveData>> boy_characters = std::vector<SaveData>();
    std::optional<std::vector<SaveData>> girl_characters = std::vector<SaveData>();
    std::optional<std::vector<SaveData>> scenes = std::vector<SaveData>();

private:
    friend FieldVisitable<GameData>;
    // Names every stored field, in the save's member order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        visit("user", self.user);
        visit("boy_characters", self.boy_characters);
        visit("girl_characters", self.girl_characters);
        visit("scenes", self.scenes);
    }
};

}  // namespace game
