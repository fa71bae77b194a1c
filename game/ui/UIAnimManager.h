// Holder that runs the UI animations' stepped routines when no UI manager has taken that over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

namespace game {

// One instance: a newer one destroys the older one's object. The root and safe-area objects
// of the full holder are left out; only the routine service is kept.
class UIAnimManager : public engine::Component {
public:
    static inline UIAnimManager* instance = nullptr;

    // On the instance, made (and kept across scene loads) when there is none.
    static engine::Coroutine StartRoutine(engine::Routine routine);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
