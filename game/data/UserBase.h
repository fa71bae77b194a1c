// The identity part of the player record.
#pragma once

#include <optional>
#include <string>

namespace game {

// Kept in the save but never filled in by the game.
class UserBase {
public:
    std::optional<std::string> id;
    std::optional<std::string> email;
    std::optional<std::string> name;

    // Calls visit(name, field) for every stored field, in the save's member order.
    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        Visit(*this, visit);
    }
    template <class Visitor>
    void VisitFields(Visitor&& visit) const {
        Visit(*this, visit);
    }

private:
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        visit("id", self.id);
        visit("email", self.email);
        visit("name", self.name);
    }
};

}  // namespace game
