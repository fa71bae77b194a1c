// A pool of reusable note objects of one kind: the tap notes of a lane, or hold pieces.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace game {

class NoteObject;

// Kept by the shared object pool under the template; the scene sets the template.
class NoteObjectPool : public engine::Component {
public:
    engine::ObjectRef<NoteObject> prefab;
    std::int32_t initialSize = 0;

    // Active, at the world position, fields as the last use left them. Null without a template.
    NoteObject* Take(engine::Vector3 position);
    void Return(NoteObject& note);
    // Every note taken from this pool and not yet returned.
    void ReturnAll();
    std::int32_t CountTaken() const;

protected:
    // Fills the pool before the first frame's updates, once the scene has set the template.
    void Start() override;
};

}  // namespace game
