// Toast texts, logged while there is no toast screen to show them on.
#include "game/ui/UIToast.h"

#include "engine/core/Log.h"

namespace game {

void UIToast::ShowNotice(const std::string& text) { engine::Log::Warning("[UIToast] " + text); }

void UIToast::ShowError(const std::string& text) { engine::Log::Warning("[UIToast] " + text); }

}  // namespace game
