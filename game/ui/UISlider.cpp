// The settings slider: stored value, value label, animated changes.
#include "game/ui/UISlider.h"

#include <cstdio>
#include <utility>

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/platform/Preferences.h"
#include "game/ui/Tweens.h"
#include "game/ui/WidgetStore.h"

namespace game {

// Ties an engine slider to the preference store and to a text label. Awake finds the slider and
// restores the value saved under the object's name; Start subscribes only afterwards, so the
// restore does not come back through OnValueChanged and get written again. Later change events
// refresh the label first and are then saved and flushed. The accessors pass straight through to
// the slider and fall back to fixed values without one.
void UISlider::Awake() {
    if (!slider) slider.Reset(GetComponent<engine::Slider>());
    if (autoSaveLoad && slider) slider->SetValue(engine::Preferences::GetFloat(name(), slider->value()));
}

void UISlider::Start() {
    if (slider) slider->onValueChanged().AddListener(this, [this](float value) { OnValueChanged(value); });
}

void UISlider::RemapReferences(const engine::CloneMap& map) {
    map.Remap(valueText);
    map.Remap(slider);
}

void UISlider::OnValueChanged(float value) {
    if (autoUpdateStatus) UpdateStatus();
    if (!autoSaveLoad) return;
    engine::Preferences::SetFloat(name(), value);
    WidgetStore::Flush("UISlider");
}

float UISlider::Value() const { return slider ? slider->value() : 0.0f; }
void UISlider::SetValue(float value) {
    if (slider) slider->SetValue(value);
}
float UISlider::MinValue() const { return slider ? slider->minValue() : 0.0f; }
void UISlider::SetMinValue(float value) {
    if (slider) slider->SetMinValue(value);
}
float UISlider::MaxValue() const { return slider ? slider->maxValue() : 1.0f; }
void UISlider::SetMaxValue(float value) {
    if (slider) slider->SetMaxValue(value);
}
bool UISlider::WholeNumbers() const { return slider && slider->wholeNumbers(); }
void UISlider::SetWholeNumbers(bool whole) {
    if (slider) slider->SetWholeNumbers(whole);
}

void UISlider::SetStringValue(const std::string& text) {
    if (valueText) valueText->SetText(toUpper ? engine::ToUpperAscii(text) : text);
}

// Without a slider the action is dropped, not kept for later, so an unset slider must have been
// resolved by Awake first.
void UISlider::OnChangedAction(std::function<void(float)> action) {
    if (slider) slider->onValueChanged().AddListener(this, std::move(action));
}

std::string UISlider::FormatNumber(double value, const std::string& format) {
    if (format.empty()) return {};
    // Only the characters after the point count: "#0.0" has 4 characters with the point at index
    // 2, so 4 - 2 - 1 = 1 decimal and 3.14159 becomes "3.1". "#0" gives no decimals.
    const auto point = format.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void UISlider::UpdateStatus() {
    if (!valueText || !slider) return;
    // A slider at 0.5 with scaleValue 100, format "#0" and valueName "%" shows "50%". Upper-casing
    // comes last, so it covers valueName too.
    const std::string text = FormatNumber(static_cast<double>(slider->value()) * scaleValue, valueFormat) + valueName;
    valueText->SetText(toUpper ? engine::ToUpperAscii(text) : text);
}

void UISlider::SetValueAnimation(float nextValue, float timeAnimation) {
    if (!slider) return;
    const int level = qualityLevel ? qualityLevel() : 0;
    if (level < 1) {
        slider->SetValue(nextValue);
        // Called directly because the change listener skips the label when autoUpdateStatus is
        // off.
        UpdateStatus();
        return;
    }
    const engine::ObjectRef<UISlider> self(this);
    // An earlier animation of this slider must end first, or both would keep writing the value.
    Tweens::Kill(slider.get());
    Tweens::Manager()
        .To([self] { return self && self->slider ? self->slider->value() : 0.0f; },
            [self](float value) {
                if (self && self->slider) self->slider->SetValue(value);
            },
            nextValue, static_cast<float>(level) * timeAnimation)
        .SetTarget(slider.get())
        .OnComplete([self, nextValue] {
            if (!self || !self->slider) return;
            self->slider->SetValue(nextValue);
            self->UpdateStatus();
        });
}

}  // namespace game
