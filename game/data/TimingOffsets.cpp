#include "game/data/TimingOffsets.h"

#include "engine/platform/Preferences.h"

#include <algorithm>

namespace game {

int TimingOffsets::Clamp(int ms) { return std::clamp(ms, -kLimitMs, kLimitMs); }

// A hand-edited preference out of range is read clamped, not trusted.
int TimingOffsets::AudioMs() { return Clamp(engine::Preferences::GetInt(audioKey, 0)); }
int TimingOffsets::VisualMs() { return Clamp(engine::Preferences::GetInt(visualKey, 0)); }
// Written through at once: a setting the player just made survives the game being killed.
void TimingOffsets::SetAudioMs(int ms) { Store(audioKey, ms); }
void TimingOffsets::SetVisualMs(int ms) { Store(visualKey, ms); }

void TimingOffsets::Store(std::string_view key, int ms) {
    engine::Preferences::SetInt(key, Clamp(ms));
    engine::Preferences::Save();
}

}  // namespace game
