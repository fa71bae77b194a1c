// The authored name of one enumeration member.
#pragma once

#include <string_view>

namespace game {

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

}  // namespace game
