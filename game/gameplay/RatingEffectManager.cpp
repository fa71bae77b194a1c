// The pop-ups of a judgement.
#include "game/gameplay/RatingEffectManager.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITween.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/gameplay/ComboCountObject.h"
#include "game/gameplay/ICameraShake.h"
#include "game/gameplay/RatingObject.h"
#include "game/gameplay/SpriteTween.h"

namespace game {

namespace {

constexpr int kBurstPoolSize = 3;
constexpr float kPopUpScale = 0.5f;
constexpr float kComboTitleEndScale = 0.7f;
constexpr float kRatingFadeAlpha = 0.5f;

// Gives a pop-up back when its tween ends, or at once when nothing animates it.
template <class T>
void RecycleAfter(engine::Tween tween, T& popUp) {
    // An inactive tween would run no completion, so waiting for one would keep the pop-up out of
    // the pool.
    if (!tween.IsActive()) {
        ObjectPoolExtensions::Recycle(popUp);
        return;
    }
    // The callback holds an ObjectRef and looks the pop-up up again, because the object may be
    // destroyed while its tween is still running.
    const engine::ObjectRef<T> ref(popUp);
    tween.OnComplete([ref] {
        if (T* alive = ref.get()) ObjectPoolExtensions::Recycle(*alive);
    });
}

}  // namespace

void RatingEffectManager::Start() {
    if (RatingObject* rating = objRating.get()) {
        ObjectPoolExtensions::CreatePool(*rating, initialPoolSize);
        // The rating template is switched off once its pool exists, so the template itself does
        // not show beside the pop-ups spawned from it.
        rating->gameObject().SetActive(false);
    }
    if (ComboCountObject* counter = objComboCount.get()) ObjectPoolExtensions::CreatePool(*counter, initialPoolSize);
    if (engine::SpriteRenderer* burst = comboButtonFx.get()) ObjectPoolExtensions::CreatePool(*burst, kBurstPoolSize);
    if (engine::SpriteRenderer* title = comboTitleImg.get()) title->gameObject().SetActive(false);
}

void RatingEffectManager::DoAnimation(const std::optional<engine::Sprite>& ratingSprite) {
    RatingObject* templateRating = objRating.get();
    if (!templateRating) return;
    RatingObject& popUp = ObjectPoolExtensions::Spawn(*templateRating, nullptr, ratingStartPos);
    engine::SpriteRenderer* sprite = popUp.sprite.get();
    if (sprite) {
        sprite->SetSprite(ratingSprite);
        // A reused pop-up comes back at the half alpha its last fade ended on, so full alpha is
        // restored before the next fade.
        sprite->SetColor(sprite->color().WithAlpha(1.0f));
    }
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (!tweens) {
        ObjectPoolExtensions::Recycle(popUp);
        return;
    }
    // The fade ends 0.1 seconds before the move, whose end recycles the pop-up: with the default
    // 0.25 it lasts 0.15 seconds. Keep timeAnimation above 0.1, or the fade's duration is no
    // longer positive.
    if (sprite) SpriteTween::DOFade(*tweens, *sprite, kRatingFadeAlpha, timeAnimation - 0.1f);
    RecycleAfter(SpriteTween::DOMove(*tweens, popUp.transform(), ratingEndPos, timeAnimation), popUp);
}

bool RatingEffectManager::IsCheckPoint(std::int32_t comboCount) const {
    // The zero step is handled apart because the remainder below would divide by zero.
    if (comboDistancePoints == 0) return comboCount == comboStarPoints;
    // With a start of 10 and a step of 5, combos 10, 15 and 20 are check-points and 12 is not. A
    // combo of 5 also passes, since -5 % 5 is 0, so DoComboAnim rejects combos below the start
    // before it asks.
    return (comboCount - comboStarPoints) % comboDistancePoints == 0;
}

// The hit position is not used: the burst, the title and the counter all appear at places set on
// this component.
void RatingEffectManager::DoComboAnim(std::int32_t comboCount, engine::Vector3, engine::Color keyColor) {
    if (comboCount < comboStarPoints) return;
    if (IsCheckPoint(comboCount)) PlayCheckPoint(keyColor);
    ShowComboTitle();
    ShowComboCount(comboCount);
}

void RatingEffectManager::PlayCheckPoint(engine::Color keyColor) {
    if (engine::GameObject* effect = comboCheckPointEffect.get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    if (cameraController) cameraController->DoShakeCamera();
    engine::SpriteRenderer* templateBurst = comboButtonFx.get();
    if (!templateBurst) return;
    // Without a start transform the burst appears at this component's own position.
    const engine::Vector3 at = comboScaleFX_StartPosition ? comboScaleFX_StartPosition->position() : transform().position();
    engine::SpriteRenderer& burst = ObjectPoolExtensions::Spawn(*templateBurst, nullptr, at);
    // The lane's colour replaces the one left by the last use, with alpha back at 1 because that
    // use faded it to 0.
    burst.SetColor(keyColor.WithAlpha(1.0f));
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (!tweens) {
        ObjectPoolExtensions::Recycle(burst);
        return;
    }
    // Fade and growth last equally long, and the growth tween alone returns the burst to the pool.
    // Attaching the return to both would recycle it twice.
    SpriteTween::DOFade(*tweens, burst, 0.0f, comboBtnFxTime);
    RecycleAfter(engine::UITween::DOScale(*tweens, burst.transform(), scaleFX, comboBtnFxTime), burst);
}

void RatingEffectManager::ShowComboTitle() {
    engine::SpriteRenderer* title = comboTitleImg.get();
    engine::TweenManager* tweens = engine::TweenManager::current();
    // The title is one scene object, not a pooled one, so a fast combo restarts it. The earlier
    // tween is killed by its id first, or its completion would switch the title off in the middle
    // of the new showing.
    if (tweens) tweens->Kill(kComboTitleTweenId);
    if (!title) return;
    title->gameObject().SetActive(true);
    title->transform().SetLocalScale(engine::Vector3::one() * kPopUpScale);
    if (!tweens) return;
    const engine::ObjectRef<engine::SpriteRenderer> ref(*title);
    engine::UITween::DOScale(*tweens, title->transform(), kComboTitleEndScale, timeAnimation)
        .SetEase(engine::Ease::Linear)
        .SetId(kComboTitleTweenId)
        .OnComplete([ref] {
            if (engine::SpriteRenderer* alive = ref.get()) alive->gameObject().SetActive(false);
        });
}

void RatingEffectManager::ShowComboCount(std::int32_t comboCount) {
    ComboCountObject* templateCounter = objComboCount.get();
    if (!templateCounter) return;
    ComboCountObject& counter = ObjectPoolExtensions::Spawn(*templateCounter, &transform(), comboCountStartPos);
    counter.transform().SetLocalScale(engine::Vector3::one() * kPopUpScale);
    counter.SetCount(comboCount);
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (!tweens) {
        ObjectPoolExtensions::Recycle(counter);
        return;
    }
    RecycleAfter(SpriteTween::DOMove(*tweens, counter.transform(), comboCountEndPos, timeAnimation), counter);
}

}  // namespace game
