// The combo counter pop-up.
#include "game/gameplay/ComboCountObject.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace game {

void ComboCountObject::SetCount(std::int32_t count) {
    // The tens and hundreds are tested against the whole count, not their own digit, so 105 shows
    // 1, 0 and 5 with the zero kept, while 7 shows the units alone.
    ShowDigit(numberSRs[0].get(), count / 100, count >= 100);
    ShowDigit(numberSRs[1].get(), count % 100 / 10, count > 9);
    ShowDigit(numberSRs[2].get(), count % 10, true);
}

void ComboCountObject::ShowDigit(engine::SpriteRenderer* renderer, std::int32_t digit, bool shown) const {
    if (!renderer) return;
    renderer->gameObject().SetActive(shown);
    const std::string text = std::to_string(digit);
    // List order decides between several matches; without any match the renderer keeps its
    // previous sprite.
    for (const auto& [name, sprite] : sprites) {
        if (name.find(text) == std::string::npos) continue;
        renderer->SetSprite(sprite);
        return;
    }
}

void ComboCountObject::RemapReferences(const engine::CloneMap& map) {
    for (auto& renderer : numberSRs) map.Remap(renderer);
}

}  // namespace game
