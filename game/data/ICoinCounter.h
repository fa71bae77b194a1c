// What the coin manager needs of the coin counter on screen.
#pragma once

namespace game {

// Implemented by the counter label of the UI; it shows the plain number.
class ICoinCounter {
public:
    virtual ~ICoinCounter() = default;

    // Shows the value at once.
    virtual void SetNumber(int value) = 0;
    // Counts from `from` up or down to `to` over `seconds`.
    virtual void CountTo(int from, int to, float seconds) = 0;
};

}  // namespace game
