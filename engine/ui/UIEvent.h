// A list of listeners a UI control calls when something happens to it, such as a click or a new value.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Delegate.h"

namespace engine {

// Listeners run in the order added, over the list as it was when the call began, so one may
// add or remove listeners while it runs.
template <class... A>
class UIEvent {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener listener) { listeners_.Add(std::move(listener)); }
    // A lambda with the object it belongs to, so that it can be removed again by the same pair.
    template <class F>
    void AddListener(const void* owner, F handler) {
        listeners_.Add(Listener(owner, std::move(handler)));
    }
    void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(A... args) const { listeners_.Invoke(args...); }

private:
    SubscriberList<A...> listeners_;
};

}  // namespace engine
