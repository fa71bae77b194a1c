// The splash at the player's lane marker on every hit: a listener of OnNoteHited.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SpriteAnimator.h"
#include "game/core/EventDispatcher.h"

namespace game {

// Each lane owns a few splash objects taken in turn; a splash's clip plays once and fades out
// on its last frame, so nothing needs to be given back. Hold pieces splash only at their end.
class NoteHitEffect : public engine::Component {
public:
    static constexpr const char* kClipName = "splash";

    // By lane: 0 Left, 1 Down, 2 Up, 3 Right.
    std::array<std::vector<engine::ObjectRef<engine::SpriteAnimator>>, 4> splashes;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNoteHited(const std::any& payload);

    std::array<std::size_t, 4> next_{};
};

}  // namespace game
