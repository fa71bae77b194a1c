// The analytics, remote configuration and attribution services as the start-up routine meets them.
#pragma once

namespace game {

class GameUIManager;

class ServiceHooks {
public:
    // Makes the Firebase manager (kept across scenes), installs the analytics gateway and sets
    // the start-up's service hooks.
    static void Wire(GameUIManager& flow);
};

}  // namespace game
