// Delivering a pointer event to the components of an object, or of the nearest object above that takes it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Only enabled components on active objects take events.
class ExecuteEvents {
public:
    template <class Handler>
    static std::vector<Handler*> HandlersOn(const GameObject& object) {
        std::vector<Handler*> handlers;
        if (!object.activeInHierarchy()) return handlers;
        for (Component* component : object.GetAllComponents())
            if (auto* handler = dynamic_cast<Handler*>(component); handler && component->enabled())
                handlers.push_back(handler);
        return handlers;
    }

    // Calls fn on every handler of the object; whether there was one.
    template <class Handler, class Fn>
    static bool Execute(GameObject* object, Fn&& fn) {
        if (!object) return false;
        const std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
        for (Handler* handler : handlers) fn(*handler);
        return !handlers.empty();
    }

    // The object itself or the nearest one above it with a handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
            if (!HandlersOn<Handler>(t->gameObject()).empty()) return &t->gameObject();
        return nullptr;
    }

    // Executes on GetEventHandler's object and returns it, or null when none takes the event.
    template <class Handler, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
        GameObject* handler = GetEventHandler<Handler>(object);
        Execute<Handler>(handler, fn);
        return handler;
    }
};

}  // namespace engine
