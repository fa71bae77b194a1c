// Lines of DejaVu text rasterised into coverage masks, for styled titles, ratings and digits.
#pragma once

#include <memory>
#include <string_view>

#include "tools/artgen/Mask.h"

namespace engine {
class HeadlessBackend;
}

namespace game::artgen {

class TextMask {
public:
    TextMask();
    ~TextMask();
    TextMask(const TextMask&) = delete;
    TextMask& operator=(const TextMask&) = delete;

    // The line in the bold face at `size` pixels, its box's top-left at the origin.
    Mask Line(std::string_view text, int size);

private:
    // The engine's font cache lives on a backend; an off-screen one needs no display.
    std::unique_ptr<engine::HeadlessBackend> backend_;
};

}  // namespace game::artgen
