// A bar of stages or stars: the first ones lit, the rest dimmed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

// Scene wiring: _stageImages in order, the two sprites.
class UIStageBarView : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::Image>> _stageImages;
    std::optional<engine::Sprite> _stageActiveSprite;
    std::optional<engine::Sprite> _stageDeactiveSprite;

    // Images 0..stageIndex lit: stars - 1 lights `stars` images, -1 none.
    void FillStateView(std::int32_t stageIndex);
    // How many images are lit now.
    std::int32_t LitCount() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
