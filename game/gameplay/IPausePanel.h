// What the conductor asks of the pause panel: show itself when the song pauses.
#pragma once

namespace game {

// The pause panel's show/hide animation implements it (or an adapter over it in the scene).
class IPausePanel {
public:
    virtual ~IPausePanel() = default;
    virtual void Show() = 0;
};

}  // namespace game
