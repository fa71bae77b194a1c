// Every live component in creation order: the order of Start, Update and LateUpdate calls.
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"

namespace engine {

void ComponentRegistry::Add(Component& component) {
    component.registryIndex_ = items_.size();
    items_.push_back(&component);
}

void ComponentRegistry::Remove(Component& component) {
    const std::size_t index = component.registryIndex_;
    if (index >= items_.size() || items_[index] != &component) return;
    // A hole keeps running passes valid; it is closed when no pass is under way.
    items_[index] = nullptr;
    // Closing holes one by one would make unloading a big scene quadratic.
    if (++holes_ > items_.size() / 2) Compact();
}

std::vector<Component*> ComponentRegistry::Snapshot() const {
    std::vector<Component*> live;
    live.reserve(size());
    for (Component* c : items_)
        if (c) live.push_back(c);
    return live;
}

void ComponentRegistry::Compact() {
    if (passDepth_ > 0 || holes_ == 0) return;
    std::size_t out = 0;
    for (Component* c : items_) {
        if (!c) continue;
        c->registryIndex_ = out;
        items_[out++] = c;
    }
    items_.resize(out);
    holes_ = 0;
}

}  // namespace engine
