// The roulette's run: report, turn one sector, repeat.
#include "game/screens/result/RouletteController.h"

#include <string>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/tween/Ease.h"
#include "game/ui/Tweens.h"

namespace game {

void RouletteController::DoRouletteAnim(Callback callback) {
    StopRun();
    run_ = StartCoroutine(Active(std::move(callback)));
}

void RouletteController::StopRoulette() {
    if (!isRunning) return;
    isRunning = false;
    StopRun();
}

void RouletteController::Deactivate() {
    if (!isRunning) return;
    StopRun();
    if (highlightEffectObject) highlightEffectObject->SetActive(false);
}

void RouletteController::Test() {
    DoRouletteAnim([](std::int32_t value) { engine::Log::Info("[RouletteController] " + std::to_string(value)); });
}

void RouletteController::TestStop() { StopRoulette(); }

void RouletteController::OnEnable() {
    if (highlightEffectObject) highlightEffectObject->SetActive(false);
}

void RouletteController::OnDisable() { StopRoulette(); }

void RouletteController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(wheel);
    map.Remap(highlightEffectObject);
}

void RouletteController::StopRun() {
    StopCoroutine(run_);
    run_ = {};
    // Where it is: a stop half-way between two sectors keeps the wheel there.
    if (wheel) Tweens::Kill(wheel.get());
}

engine::Routine RouletteController::Active(Callback callback) {
    isRunning = true;
    if (wheel) {
        wheel->SetLocalRotation(0.0f);
        wheel->SetLocalRotation(startSpinAngle);
    }
    currIndex = 0;
    while (isRunning) {
        if (callback) callback(bonusValue[static_cast<std::size_t>(currIndex) % kSectors]);
        if (engine::Transform* target = wheel.get()) {
            const engine::ObjectRef<engine::Transform> ref(target);
            Tweens::Manager()
                .To([ref] { return ref ? ref->localRotation() : 0.0f; },
                    [ref](float degrees) {
                        if (ref) ref->SetLocalRotation(degrees);
                    },
                    startSpinAngle + anglePerItem * static_cast<float>(currIndex + 1), timePerItemRotation)
                .SetEase(engine::Ease::Linear)
                .SetId(std::string(kTweenId))
                .SetTarget(target);
        }
        // The step's own time, not the tween's end seen a frame later, keeps the pace exact;
        // a step still finishing then lands on its sector.
        co_await engine::Wait::Seconds(timePerItemRotation);
        if (wheel) Tweens::Kill(wheel.get(), true);
        ++currIndex;
    }
}

}  // namespace game
