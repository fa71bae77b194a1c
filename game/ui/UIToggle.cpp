// The settings toggle.
#include "game/ui/UIToggle.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ui/WidgetStore.h"

namespace game {

void UIToggle::Awake() {
    // A toggle already assigned is kept; the one on this object is looked up only when the
    // reference is empty.
    if (!toggle) toggle.Reset(GetComponent<engine::Toggle>());
    // With nothing stored, the toggle's own state is the default and so stays as it is.
    // OnValueChanged is not listening yet, since Start adds it.
    if (autoSaveLoad && toggle) toggle->SetIsOn(engine::Preferences::GetInt(name(), toggle->isOn() ? 1 : 0) == 1);
}

void UIToggle::Start() {
    if (toggle) toggle->onValueChanged().AddListener(this, [this](bool on) { OnValueChanged(on); });
}

void UIToggle::RemapReferences(const engine::CloneMap& map) { map.Remap(toggle); }

void UIToggle::OnValueChanged(bool on) {
    if (autoSaveLoad) {
        engine::Preferences::SetInt(name(), on ? 1 : 0);
        WidgetStore::Flush("UIToggle");
    }
    engine::Log::Info(name() + " " + (on ? "True" : "False"));
}

bool UIToggle::isOn() {
    if (!toggle) return false;
    // The stored value wins over the toggle's current state, whatever autoSaveLoad says. Any
    // stored number but 1 reads as off.
    const bool on = engine::Preferences::GetInt(name(), toggle->isOn() ? 1 : 0) == 1;
    toggle->SetIsOn(on);
    return on;
}

void UIToggle::SetIsOn(bool on) {
    if (toggle) toggle->SetIsOn(on);
}

void UIToggle::OnChangedAction(std::function<void(bool)> action) {
    if (toggle) toggle->onValueChanged().AddListener(this, std::move(action));
}

}  // namespace game
