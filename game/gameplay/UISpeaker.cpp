// Speaker pulse: a slow yoyo at rest, a kick on each beat.
#include "game/gameplay/UISpeaker.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/UITween.h"
#include "game/gameplay/SpectrumExtend.h"
#include "game/ui/Tweens.h"

namespace game {

void UISpeaker::OnEnable() {
    SpectrumExtend::OnRhythmHandle.Add(engine::Delegate<void(float)>::Bind(this, &UISpeaker::OnRhythm));
    StartIdlePulse();
}

void UISpeaker::OnDisable() {
    Tweens::Kill(&transform());
    SpectrumExtend::OnRhythmHandle.Remove(engine::Delegate<void(float)>::Bind(this, &UISpeaker::OnRhythm));
}

void UISpeaker::StartIdlePulse() {
    Tweens::Kill(&transform());
    transform().SetLocalScale(engine::Vector3::one());
    engine::UITween::DOScale(Tweens::Manager(), transform(), scaleAtNormal, animTimeAtNormal)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UISpeaker::OnRhythm(float) {
    Tweens::Kill(&transform());
    transform().SetLocalScale({scaleAtRhythm, scaleAtRhythm, scaleAtRhythm});
    // Killed with the component's tweens when it is disabled, so the callback never outlives it.
    engine::UITween::DOScale(Tweens::Manager(), transform(), 1.0f, animTimeAtRhythm).OnComplete([this] {
        StartIdlePulse();
    });
}

}  // namespace game
