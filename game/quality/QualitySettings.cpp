// The renderer's settings of each graphics level, and the levels' names.
#include "game/quality/QualitySettings.h"

namespace game {

// Falls back to "UNKNOWN" for Quality::Unknown and for numbers cast from outside the enum.
std::string QualityName(Quality quality) {
    switch (quality) {
        case Quality::Low: return "LOW";
        case Quality::Normal: return "NORMAL";
        case Quality::High: return "HIGH";
        case Quality::Ultra: return "ULTRA";
        default: return "UNKNOWN";
    }
}

// High has no case of its own and shares the default with Unknown, so changing the default changes
// both. The resolution scale climbs 0.7, 0.8, 0.9, 1.0 from Low to Ultra.
QualitySettings QualitySettings::For(Quality quality) {
    switch (quality) {
        case Quality::Ultra: return {1.0f, Shadows::All, 1};
        case Quality::Normal: return {0.8f, Shadows::HardOnly, 0};
        case Quality::Low: return {0.7f, Shadows::None, 0};
        default: return {0.9f, Shadows::All, 0};
    }
}

}  // namespace game
