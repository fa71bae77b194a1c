// The first component of a kind stays the process-wide instance; a later one removes its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Call first in Awake. False when `self` came later: its object goes at the end of the frame and
// `instance` is left as it was, so the caller stops setting itself up.
template <class T>
bool KeepFirstInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        engine::Object::Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

}  // namespace game
