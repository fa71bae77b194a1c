// The identity part of the player record.
#pragma once

#include "game/data/FieldVisitable.h"
#include <optional>
#include <string>

namespace game {

// Kept in the save but never filled in by the game.
class UserBase : public FieldVisitable<UserBase> {
public:
    std::optional<std::string> id;
    std::optional<std::string> email;
    std::optional<std::string> name;

private:
    friend FieldVisitable<UserBase>;
    // Names every stored field, in the save's member order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        visit("id", self.id);
        visit("email", self.email);
        visit("name", self.name);
    }
};

}  // namespace game
