// The plain class name of a type, used to name the objects single instances create.
#pragma once

#include <string>
#include <typeinfo>

namespace game {

// "game::EventDispatcher" → "EventDispatcher".
std::string PlainTypeName(const char* mangledName);

template <class T>
std::string SingletonName() {
    return PlainTypeName(typeid(T).name());
}

}  // namespace game
