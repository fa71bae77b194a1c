// One value of the remote configuration, kept as text and read in the kind asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// The readers of another kind throw std::invalid_argument naming the text, as the service's do.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::StaticValue;

    const std::string& StringValue() const { return text; }
    std::int64_t LongValue() const;
    double DoubleValue() const;
    // "true", "t", "yes", "y", "on", "1" and "false", "f", "no", "n", "off", "0", "" in any case.
    bool BooleanValue() const;
    std::vector<std::uint8_t> ByteArrayValue() const { return {text.begin(), text.end()}; }
};

}  // namespace sdk
