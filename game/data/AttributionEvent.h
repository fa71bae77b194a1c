// An attribution event of the configuration, named by its event token.
#pragma once

#include <string>

namespace game {

// The token belongs to the publisher's account: each build supplies its own.
struct AttributionEvent {
    std::string token;

    bool operator==(const AttributionEvent&) const = default;
};

}  // namespace game
