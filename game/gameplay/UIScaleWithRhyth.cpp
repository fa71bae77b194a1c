// Beat squeeze of a decoration.
#include "game/gameplay/UIScaleWithRhyth.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITween.h"
#include "game/gameplay/SpectrumExtend.h"
#include "game/ui/Tweens.h"

namespace game {

void UIScaleWithRhyth::OnEnable() {
    SpectrumExtend::OnRhythmHandle.Add(engine::Delegate<void(float)>::Bind(this, &UIScaleWithRhyth::OnRhythm));
}

void UIScaleWithRhyth::OnDisable() {
    // A running tween would go on scaling the disabled object. The scale stays where it was cut
    // until another beat sets it.
    Tweens::Kill(&transform());
    SpectrumExtend::OnRhythmHandle.Remove(engine::Delegate<void(float)>::Bind(this, &UIScaleWithRhyth::OnRhythm));
}

void UIScaleWithRhyth::OnRhythm(float) {
    // A beat can land before the last spring-back ends; two tweens would then write the same
    // scale.
    Tweens::Kill(&transform());
    transform().SetLocalScale({0.95f, 0.95f, 0.95f});
    engine::UITween::DOScale(Tweens::Manager(), transform(), 1.0f, animScaleDuration);
}

}  // namespace game
