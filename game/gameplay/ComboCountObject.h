// The combo counter pop-up: three digit sprites, hundreds, tens and units.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

class ComboCountObject : public engine::Component {
public:
    // Sprites are found by a digit in their name.
    using NamedSprite = std::pair<std::string, engine::Sprite>;

    // Hundreds, tens, units.
    std::array<engine::ObjectRef<engine::SpriteRenderer>, 3> numberSRs;
    std::vector<NamedSprite> sprites;

    // Shows the hundreds only from 100 and the tens only above 9; each digit takes the first
    // sprite whose name contains it.
    void SetCount(std::int32_t count);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowDigit(engine::SpriteRenderer* renderer, std::int32_t digit, bool shown) const;
};

}  // namespace game
