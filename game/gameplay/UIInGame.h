// The in-game back button: while a song plays it asks whether to quit.
#pragma once

// Scene wiring: backButton.

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"

namespace game {

// The song keeps playing while the question is open; "YES" leaves for the main screen.
class UIInGame : public engine::Component {
public:
    engine::ObjectRef<engine::Button> backButton;  // scene

    // Acts only in the state Play.
    void OnBackButtonClicked();

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
