// Tag for stopping or completing tweens together: a text or an integer.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(int value) : value_(value) {}
    TweenId(std::string value) : value_(std::move(value)) {}
    TweenId(const char* value) : value_(std::string(value)) {}

    // An unset id never matches anything, not even another unset id.
    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    bool Matches(const TweenId& other) const { return IsSet() && value_ == other.value_; }

    bool operator==(const TweenId& other) const = default;

private:
    std::variant<std::monostate, int, std::string> value_;
};

}  // namespace engine
