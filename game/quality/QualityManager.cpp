// Choosing, applying and storing the graphics level.
#include "game/quality/QualityManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/localization/UILocalizedText.h"

namespace game {

namespace {

// Holds one graphics level for the whole process and derives the render settings from it. Start
// takes the stored level, or picks one from the machine's memory, and then connects the slider;
// from there ValueChanged applies, shows and stores what the player sets. Both paths go through
// SetQuality, which is where subscribers are told.
std::string FactorText(float factor) {
    std::ostringstream text;
    text << factor;
    return text.str();
}

int Clamped(int level) { return std::clamp(level, 0, 3); }

}  // namespace

void QualityManager::Awake() {
    instance = this;
    // Reads only static state, so it keeps working after this manager is destroyed.
    UISlider::qualityLevel = [] { return QualityInt(); };
}

void QualityManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void QualityManager::ResetProcessState() {
    instance = nullptr;
    quality = Quality::Unknown;
    renderSettings = {};
    OnQualityChanged.Clear();
    deviceMemory = [] { return DeviceMemory::OfThisMachine(); };
    UISlider::qualityLevel = [] { return 1; };
}

void QualityManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(qualityStatus);
    map.Remap(graphicSlider);
}

void QualityManager::SetQuality(Quality value) {
    // Repeating the current level is ignored, so subscribers hear only of changes.
    if (value == quality) return;
    // Set before the settings are fetched: if that or a subscriber throws, the new level stands
    // and the error is logged.
    quality = value;
    try {
        renderSettings = QualitySettings::For(value);
        engine::Log::Info("ResolutionScalingFixedDPIFactor: " + FactorText(renderSettings.resolutionScale));
        OnQualityChanged.Invoke(value);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[QualityManager] ") + error.what());
    }
}

// Unknown is -1 and comes out as 0, so callers get a value from 0 to 3.
int QualityManager::QualityInt() { return Clamped(static_cast<int>(quality)); }

// Both memory figures must reach a step. With 3000 MB of system and 700 MB of graphics memory the
// result is Normal on Android, where High needs 1024, and High elsewhere, where 512 is enough.
// Ultra is never chosen here.
Quality QualityManager::AutoCheck(const DeviceMemory& memory) {
    const int s = memory.systemMb;
    const int g = memory.graphicsMb;
    if (memory.android) {
        if ((s > 4095 && g >= 2048) || (s >= 2048 && g >= 1024)) return Quality::High;
        if (s >= 1024 && g >= 512) return Quality::Normal;
        return Quality::Low;
    }
    if ((s > 4095 && g >= 1024) || (s >= 2048 && g >= 512)) return Quality::High;
    if (s >= 1024 && g >= 256) return Quality::Normal;
    return Quality::Low;
}

void QualityManager::AutoCheckQuality() { SetQuality(AutoCheck(deviceMemory())); }

void QualityManager::Start() {
    engine::Log::Info("ResolutionScalingFixedDPIFactor Default: " + FactorText(renderSettings.resolutionScale));
    // The default of -1 marks that nothing is stored; a stored 7 would be clamped to 3.
    const int stored = engine::Preferences::GetInt(kPreferenceKey, -1);
    if (stored < 0)
        AutoCheckQuality();
    else
        SetQuality(static_cast<Quality>(Clamped(stored)));
    if (!graphicSlider) {
        engine::Log::Warning("[QualityManager] graphicSlider NULL");
        return;
    }
    // Set before listening: the level chosen from the machine is not stored.
    graphicSlider->SetValue(static_cast<float>(QualityInt()));
    graphicSlider->OnChangedAction([this](float value) { ValueChanged(value); });
    UpdateStatus();
}

void QualityManager::ValueChanged(float value) {
    // Rounded to the nearest level, so 1.6 selects 2.
    const int level = Clamped(static_cast<int>(std::lround(value)));
    SetQuality(static_cast<Quality>(level));
    UpdateStatus();
    engine::Preferences::SetInt(kPreferenceKey, level);
    engine::Preferences::Save();
}

void QualityManager::UpdateStatus() {
    if (!qualityStatus) return;
    const std::string name = QualityName(quality);
    // High gives the key "quality_high", with "HIGH" passed beside it.
    UILocalizedText::Show(*qualityStatus, "quality_" + engine::ToLowerAscii(name), name);
}

}  // namespace game
