// Demangling of type names for single-instance objects.
#include "game/core/SingletonName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace game {

std::string PlainTypeName(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    // Strip template arguments first so "a::B<c::D>" does not cut inside them.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace game
