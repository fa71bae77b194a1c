// From the objects and components of an original hierarchy to their copies, during Instantiate.
#pragma once

#include <unordered_map>

#include "engine/core/ObjectRef.h"

namespace engine {

class Object;
class Transform;

// Copied components still point at whatever the original pointed at; a component whose
// references lead into its own hierarchy repoints them in RemapReferences with this map.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

    // The copy of `original`, or null when it is not part of the copied hierarchy.
    Object* Find(const Object* original) const;
    template <class T>
    T* Find(const T* original) const {
        return static_cast<T*>(Find(static_cast<const Object*>(original)));
    }
    Transform* Find(const Transform* original) const;

    // Repoints a reference into the copied hierarchy; references elsewhere stay as they are.
    template <class T>
    void Remap(T*& reference) const {
        if (T* copy = Find(static_cast<const T*>(reference))) reference = copy;
    }
    template <class T>
    void Remap(ObjectRef<T>& reference) const {
        T* target = reference.get();
        if (T* copy = Find(static_cast<const T*>(target))) reference.Reset(copy);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
