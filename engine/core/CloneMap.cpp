// From the objects and components of an original hierarchy to their copies, during Instantiate.
#include "engine/core/CloneMap.h"

#include "engine/core/GameObject.h"

namespace engine {

Object* CloneMap::Find(const Object* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
}

Transform* CloneMap::Find(const Transform* original) const {
    if (!original) return nullptr;
    auto* copy = static_cast<GameObject*>(Find(static_cast<const Object*>(&original->gameObject())));
    return copy ? &copy->transform() : nullptr;
}

}  // namespace engine
