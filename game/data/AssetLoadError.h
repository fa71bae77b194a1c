// Raised for an authored data file that cannot be read; the message names the file and field.
#pragma once

#include <stdexcept>
#include <string>

namespace game {

class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
