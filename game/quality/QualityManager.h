// The graphics level: chosen from the machine at first start, changed with a slider, stored.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/quality/DeviceMemory.h"
#include "game/quality/Quality.h"
#include "game/quality/QualitySettings.h"
#include "game/ui/UISlider.h"

namespace game {

// Our renderer reads `renderSettings` (resolution scale, shadows, anti-aliasing) and the widgets'
// animations read the level through UISlider::qualityLevel: at Low a slider jumps to its value.
class QualityManager : public engine::Component {
public:
    static constexpr std::string_view kPreferenceKey = "GraphicManager";

    static inline QualityManager* instance = nullptr;
    static inline Quality quality = Quality::Unknown;
    static inline QualitySettings renderSettings;
    static inline engine::SubscriberList<Quality> OnQualityChanged;
    static inline std::function<DeviceMemory()> deviceMemory = [] { return DeviceMemory::OfThisMachine(); };

    engine::ObjectRef<engine::Text> qualityStatus;  // scene, optional
    engine::ObjectRef<UISlider> graphicSlider;      // scene, optional

    // Applies a level that differs from the current one.
    static void SetQuality(Quality value);
    // `quality` clamped to 0..3.
    static int QualityInt();
    // Ultra is never chosen here.
    static Quality AutoCheck(const DeviceMemory& memory);
    // Applies AutoCheck of the machine without storing it.
    static void AutoCheckQuality();

    void ValueChanged(float value);
    void UpdateStatus();

    static void ResetProcessState();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
