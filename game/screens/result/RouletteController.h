// The coin-multiplier wheel of the won result: steps one sector at a time and reports each multiplier.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

// Scene wiring: wheel, highlightEffectObject (optional). The steps run in game time.
class RouletteController : public engine::Component {
public:
    using Callback = std::function<void(std::int32_t multiplier)>;
    static constexpr std::string_view kTweenId = "DORouletteOnGameComplete";
    static constexpr std::size_t kSectors = 8;

    engine::ObjectRef<engine::Transform> wheel;
    engine::ObjectRef<engine::GameObject> highlightEffectObject;
    float startSpinAngle = -22.5f;
    float anglePerItem = 45.0f;
    float timePerItemRotation = 0.2f;
    // The multiplier of each sector, in step order.
    std::array<std::int32_t, kSectors> bonusValue{2, 3, 2, 5, 2, 3, 2, 4};
    bool isRunning = false;
    std::int32_t currIndex = 0;

    // A fresh run from sector 0; the callback hears each multiplier as its sector comes under the pointer.
    void DoRouletteAnim(Callback callback);
    void StopRoulette();
    // Stops the run and hides the highlight; isRunning stays set.
    void Deactivate();
    void Test();
    void TestStop();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine Active(Callback callback);
    void StopRun();

    engine::Coroutine run_;
};

}  // namespace game
