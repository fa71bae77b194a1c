// Stage bar drawing.
#include "game/screens/main/UIStageBarView.h"

#include "engine/core/CloneMap.h"

namespace game {

// Draws a row of images as a bar lit up to and including a given index, and counts the lit ones
// from the sprites they show. Unset images are skipped; -1 lights none.
void UIStageBarView::FillStateView(std::int32_t stageIndex) {
    for (std::size_t i = 0; i < _stageImages.size(); ++i) {
        engine::Image* image = _stageImages[i].get();
        if (!image) continue;
        image->SetSprite(static_cast<std::int32_t>(i) <= stageIndex ? _stageActiveSprite : _stageDeactiveSprite);
    }
}

std::int32_t UIStageBarView::LitCount() const {
    std::int32_t lit = 0;
    for (const auto& ref : _stageImages) {
        const engine::Image* image = ref.get();
        // Both sprites are tested for presence before their textures are compared.
        if (image && image->sprite() && _stageActiveSprite && image->sprite()->texture() == _stageActiveSprite->texture())
            ++lit;
    }
    return lit;
}

void UIStageBarView::RemapReferences(const engine::CloneMap& map) {
    for (auto& image : _stageImages) map.Remap(image);
}

}  // namespace game
