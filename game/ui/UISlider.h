// A settings slider whose value shows in a label and persists under the object's name.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class UISlider : public engine::Component {
public:
    // The graphics quality level (0 = lowest), which slows or skips SetValueAnimation; the
    // quality settings install theirs.
    static inline std::function<int()> qualityLevel = [] { return 1; };

    float scaleValue = 1.0f;
    engine::ObjectRef<engine::Text> valueText;  // scene, optional
    // "#0.0"-style: as many decimals as digits after the point.
    std::string valueFormat = "#0.0";
    std::string valueName;
    bool toUpper = true;
    bool autoUpdateStatus = true;
    bool autoSaveLoad = true;
    // The slider on this object when unset.
    engine::ObjectRef<engine::Slider> slider;  // scene, optional

    float Value() const;
    void SetValue(float value);
    float MinValue() const;
    void SetMinValue(float value);
    float MaxValue() const;
    void SetMaxValue(float value);
    bool WholeNumbers() const;
    void SetWholeNumbers(bool whole);
    float ScaleValue() const { return scaleValue; }
    void SetScaleValue(float scale) { scaleValue = scale; }
    void SetStringValue(const std::string& text);
    void OnChangedAction(std::function<void(float)> action);
    void SetValueAnimation(float nextValue, float timeAnimation);
    void UpdateStatus();

    static std::string FormatNumber(double value, const std::string& format);

protected:
    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnValueChanged(float value);
};

}  // namespace game
