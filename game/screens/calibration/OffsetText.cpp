/*
 * Formats offsets for labels; only the plus is added by hand, since std::to_string already writes
 * a minus.
 */
#include "game/screens/calibration/OffsetText.h"

#include "engine/ui/Text.h"
#include "game/localization/UILocalizedText.h"

namespace game {

std::string SignedMs(int ms) { return (ms > 0 ? "+" : "") + std::to_string(ms); }

void ShowOffset(engine::Text& label, int ms) { UILocalizedText::Show(label, "offset_ms", "{0} ms", {SignedMs(ms)}); }

}  // namespace game
