// What the conductor asks of the in-game screen: show health and score after every judgement.
#pragma once

#include <cstdint>

namespace game {

// The in-game screen implements it; the battle scene hands it to the conductor.
class IIngameStats {
public:
    virtual ~IIngameStats() = default;
    // healthFill = health / 200.
    virtual void UpDateStats(float healthFill, std::int32_t score) = 0;
};

}  // namespace game
