// Reads a remote configuration server's answer: one JSON object of key -> value.
#pragma once

#include <string>
#include <string_view>

#include "sdk/firebase/RemoteValue.h"

namespace sdk {

// A key the answer leaves out keeps its default, so an answer may name fewer keys. It is
// refused whole (nothing of it taken) when it is not a JSON object, or when a value is null or
// cannot be read in the kind of its key's default, since taking only part of it would mix two
// configurations.
struct RemoteConfigAnswer {
    RemoteTexts values;
    // Why the answer is refused; empty when it is taken.
    std::string problem;

    bool accepted() const { return problem.empty(); }

    static RemoteConfigAnswer Parse(std::string_view body, const RemoteValues& defaults);
};

}  // namespace sdk
