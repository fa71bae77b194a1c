// Fallbacks of the advert-timing and revive settings.
#include "game/data/GameConfigBase.h"

namespace game {

// Unlike the price getters of GameConfig, the four getters here accept 0 and replace only
// negatives: a stored -1 becomes 0 in the field itself, and 0 stays.
std::int32_t GameConfigBase::adShowFromLevel() { return Guarded(_adShowFromLevel, _adShowFromLevel < 0, 0); }

std::int32_t GameConfigBase::reviceCountDown() { return Guarded(_reviceCountDown, _reviceCountDown < 0, 5); }

std::int32_t GameConfigBase::reviceCountMax() { return Guarded(_reviceCountMax, _reviceCountMax < 0, 0); }

std::int32_t GameConfigBase::reviceNoThankCountDown() {
    return Guarded(_reviceNoThankCountDown, _reviceNoThankCountDown < 0, 2);
}

}  // namespace game
