// Every live component in creation order: the order of Start, Update and LateUpdate calls.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    void Add(Component& component);
    void Remove(Component& component);

    // Visits the components present when the pass began; ones removed during it are skipped.
    // With includeAdded, components added during the pass are visited too.
    template <class Fn>
    void ForEach(Fn&& fn, bool includeAdded = false) {
        ++passDepth_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < (includeAdded ? items_.size() : count); ++i)
            if (Component* c = items_[i]) fn(*c);
        --passDepth_;
        Compact();
    }

    std::vector<Component*> Snapshot() const;
    std::size_t size() const { return items_.size() - holes_; }

private:
    void Compact();

    std::vector<Component*> items_;
    std::size_t holes_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
