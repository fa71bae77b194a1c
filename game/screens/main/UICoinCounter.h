// The player's coin total at the top of the main screen, kept current while it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game {

// Scene wiring: txtCoin (the number next to the coin icon).
class UICoinCounter : public engine::Component {
public:
    engine::ObjectRef<engine::Text> txtCoin;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnCoinChanged(int change, int total);
};

}  // namespace game
