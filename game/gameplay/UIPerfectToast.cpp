// Count-down and other big centred texts.
#include "game/gameplay/UIPerfectToast.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITween.h"
#include "game/ui/Tweens.h"

namespace game {

namespace {

// Tweens the local z alone. Getter and setter hold an ObjectRef, not the raw reference, so a step
// that runs after the transform is destroyed reads 0 or does nothing.
engine::Tween MoveLocalZ(engine::Transform& transform, float z, float duration) {
    const engine::ObjectRef<engine::Transform> ref(transform);
    return Tweens::Manager()
        .To([ref] { return ref ? ref->localPosition().z : 0.0f; },
            [ref](float value) {
                if (!ref) return;
                engine::Vector3 at = ref->localPosition();
                at.z = value;
                ref->SetLocalPosition(at);
            },
            z, duration)
        .SetTarget(&transform);
}

}  // namespace

void UIPerfectToast::Start() {
    if (!textMes) {
        engine::Log::Error("[PerfectToast] textMes NULL");
        SetEnabled(false);
        return;
    }
    if (!textMesRectTransform) {
        engine::Log::Error("[PerfectToast] textMesRectTransform NULL");
        SetEnabled(false);
        return;
    }
    // Colour and resting height are taken here, before an animation can change them. `instance` is
    // set last, so a toast with missing wiring never becomes the shared one.
    textColor = textMes->color();
    textMes->SetText("");
    beginTranY = textMesRectTransform->anchoredPosition().y;
    instance = this;
}

void UIPerfectToast::OnDestroy() {
    // Another toast may have taken over the static meanwhile; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void UIPerfectToast::RemapReferences(const engine::CloneMap& map) {
    map.Remap(textMes);
    map.Remap(textMesRectTransform);
}

void UIPerfectToast::Show(const std::string& mes) { Show(mes, 1.5f, false, engine::Color::clear()); }

void UIPerfectToast::Show(const std::string& mes, float timeAutoHide, bool waitAnimation, engine::Color color) {
    if (!textMes || !textMesRectTransform) return;
    // waitAnimationDone still holds the flag of the running text here, so the running one decides,
    // not the new one. The new message is then dropped, not queued.
    if (isAnimation && waitAnimationDone) return;
    // Completing the running animation below clears isAnimation, so it is read first.
    const bool wasAnimating = isAnimation;
    // The fade-out comes on top of timeAutoHide: 1.5 s gives 0.375 s in, 1.125 s held and 0.375 s
    // out, 1.875 s in all.
    timeIn = 0.25f * timeAutoHide;
    timeDelay = 0.75f * timeAutoHide;
    waitAnimationDone = waitAnimation;

    engine::Text& text = *textMes;
    text.SetText(mes);
    const bool noColor = color.r == 0.0f && color.g == 0.0f && color.b == 0.0f && color.a == 0.0f;
    text.SetColor(noColor ? textColor : color);
    Tweens::Kill(&text, true);
    Tweens::Kill(textMesRectTransform.get(), true);
    // Must follow the kills, because completing the old animation can write its own end alpha. The
    // alpha of `color` is not kept: the fade-in sets the final one.
    text.SetColor(text.color().WithAlpha(0.0f));

    if (type == UIAnimType::Zoom)
        ZoomAnimation(wasAnimating ? -150.0f : -500.0f);
    else
        ScaleAnimation(wasAnimating ? scaleRe : scaleMax);
}

void UIPerfectToast::ZoomAnimation(float startZ) {
    engine::Text& text = *textMes;
    engine::RectTransform& rect = *textMesRectTransform;
    engine::TweenManager& tweens = Tweens::Manager();
    // Marked running like the Scale kind, so that waiting and the shorter re-entry depth apply.
    isAnimation = true;
    rect.SetAnchoredPosition({rect.anchoredPosition().x, beginTranY});
    engine::Vector3 at = rect.transform().localPosition();
    at.z = startZ;
    rect.transform().SetLocalPosition(at);
    engine::Sequence sequence = tweens.CreateSequence();
    // Fade and depth run side by side: z goes from startZ to 0, holds, then moves on to -startZ,
    // for example -500, 0, 500.
    sequence.Append(engine::UITween::DOFade(tweens, text, 1.0f, timeIn))
        .Join(MoveLocalZ(rect.transform(), 0.0f, timeIn))
        .AppendInterval(timeDelay)
        .Append(engine::UITween::DOFade(tweens, text, 0.0f, timeIn))
        .Join(MoveLocalZ(rect.transform(), -startZ, timeIn));
    // With the text as target, the next Show finds and completes this sequence through
    // Tweens::Kill(&text, true).
    sequence.SetTarget(&text).OnComplete([] { isAnimation = false; });
}

void UIPerfectToast::ScaleAnimation(engine::Vector3 startScale) {
    engine::Text& text = *textMes;
    engine::RectTransform& rect = *textMesRectTransform;
    engine::Transform& transform = rect.transform();
    engine::TweenManager& tweens = Tweens::Manager();
    isAnimation = true;
    // Undoes the lift to maxTranY that an earlier run may have left.
    rect.SetLocalPosition(engine::Vector3::zero());
    transform.SetLocalScale(startScale);
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(engine::UITween::DOFade(tweens, text, 0.95f, timeIn))
        .Join(engine::UITween::DOScale(tweens, transform, scaleMin, timeIn))
        .AppendInterval(timeDelay)
        .Append(engine::UITween::DOFade(tweens, text, 0.0f, timeIn));
    // The text leaves by rising to maxTranY or, when that is zero, by shrinking to nothing.
    if (maxTranY != 0.0f)
        sequence.Join(engine::UITween::DOAnchorPosY(tweens, rect, maxTranY, timeIn));
    else
        sequence.Join(engine::UITween::DOScale(tweens, transform, engine::Vector3::zero(), timeIn));
    sequence.SetTarget(&text).OnComplete([] { isAnimation = false; });
}

}  // namespace game
