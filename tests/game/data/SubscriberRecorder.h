// Subscribes to a process-wide subscriber list for the life of a test and keeps every call.
#pragma once

#include "engine/core/Delegate.h"

#include <tuple>
#include <vector>

namespace testing_support {

template <class... A>
class SubscriberRecorder {
public:
    explicit SubscriberRecorder(engine::SubscriberList<A...>& list) : list_(list) { list_.Add(Callback()); }
    ~SubscriberRecorder() { list_.Remove(Callback()); }
    SubscriberRecorder(const SubscriberRecorder&) = delete;
    SubscriberRecorder& operator=(const SubscriberRecorder&) = delete;

    std::vector<std::tuple<A...>> calls;

private:
    engine::Delegate<void(A...)> Callback() { return engine::Delegate<void(A...)>::Bind(this, &SubscriberRecorder::Record); }
    void Record(A... args) { calls.emplace_back(args...); }

    engine::SubscriberList<A...>& list_;
};

}  // namespace testing_support
