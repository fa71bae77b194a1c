// Tweens of UI values (opacity, colour, anchored position, size, scale, fill), each with its component as target.
#include "engine/ui/UITween.h"

#include <array>

#include "engine/core/ObjectRef.h"

namespace engine {

namespace {

// Reads and writes through a weak reference, so a destroyed target is left alone.
template <class T, class Get, class Set>
Tween FloatTween(TweenManager& tweens, T& target, Get get, Set set, float end, float duration) {
    // Both lambdas hold their own copy of this reference, since the tween outlives this call.
    // Capturing target itself would leave them with a dangling reference once the object is
    // destroyed.
    const ObjectRef<T> ref(target);
    // The getter falls back to 0 when the target is gone; the setter then does nothing, so that
    // number reaches no object.
    return tweens
        .To([ref, get] { return ref ? get(*ref) : 0.0f; },
            [ref, set](float value) {
                if (T* alive = ref.get()) set(*alive, value);
            },
            end, duration)
        .SetTarget(&target);
}

// Same scheme as FloatTween for N numbers moved by one tween, so the parts of a colour or vector
// share one duration and one target. The getter, the setter and end must agree on what each index
// means.
template <std::size_t N, class T, class Get, class Set>
Tween ValuesTween(TweenManager& tweens, T& target, Get get, Set set, const std::array<float, N>& end, float duration) {
    const ObjectRef<T> ref(target);
    return tweens
        .ToValues<N>([ref, get] { return ref ? get(*ref) : std::array<float, N>{}; },
                     [ref, set](const std::array<float, N>& values) {
                         if (T* alive = ref.get()) set(*alive, values);
                     },
                     end, duration)
        .SetTarget(&target);
}

}  // namespace

Tween UITween::DOFade(TweenManager& tweens, CanvasGroup& group, float endAlpha, float duration) {
    return FloatTween(
        tweens, group, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float alpha) { g.SetAlpha(alpha); }, endAlpha, duration);
}

Tween UITween::DOFade(TweenManager& tweens, Graphic& graphic, float endAlpha, float duration) {
    // The setter rereads the colour at each step and replaces only its alpha, so red, green and
    // blue changed elsewhere meanwhile are kept.
    return FloatTween(
        tweens, graphic, [](const Graphic& g) { return g.color().a; },
        [](Graphic& g, float alpha) { g.SetColor(g.color().WithAlpha(alpha)); }, endAlpha, duration);
}

// Alpha is tweened along with the other channels. A DOFade running on the same graphic would
// therefore write the same alpha, and the later write of a frame would stand.
Tween UITween::DOColor(TweenManager& tweens, Graphic& graphic, Color endColor, float duration) {
    return ValuesTween<4>(
        tweens, graphic,
        [](const Graphic& g) {
            const Color c = g.color();
            // The order r, g, b, a here is the one the setter and the end values below use; change
            // them together.
            return std::array<float, 4>{c.r, c.g, c.b, c.a};
        },
        [](Graphic& g, const std::array<float, 4>& c) { g.SetColor({c[0], c[1], c[2], c[3]}); },
        {endColor.r, endColor.g, endColor.b, endColor.a}, duration);
}

// Writes both axes at each step, so it overrides a DOAnchorPosX or DOAnchorPosY running on the
// same rect.
Tween UITween::DOAnchorPos(TweenManager& tweens, RectTransform& rect, Vector2 endPosition, float duration) {
    return ValuesTween<2>(
        tweens, rect,
        [](const RectTransform& r) {
            const Vector2 p = r.anchoredPosition();
            return std::array<float, 2>{p.x, p.y};
        },
        [](RectTransform& r, const std::array<float, 2>& p) { r.SetAnchoredPosition({p[0], p[1]}); },
        {endPosition.x, endPosition.y}, duration);
}

// y is read afresh at each step and written back unchanged. This lets an X tween and a Y tween run
// side by side with different durations.
Tween UITween::DOAnchorPosX(TweenManager& tweens, RectTransform& rect, float endX, float duration) {
    return FloatTween(
        tweens, rect, [](const RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.anchoredPosition().y}); }, endX, duration);
}

// The mirror of DOAnchorPosX: x is read afresh and kept.
Tween UITween::DOAnchorPosY(TweenManager& tweens, RectTransform& rect, float endY, float duration) {
    return FloatTween(
        tweens, rect, [](const RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) { r.SetAnchoredPosition({r.anchoredPosition().x, y}); }, endY, duration);
}

// Tweens sizeDelta as it is stored, so endSize is a sizeDelta too and not necessarily the final
// width and height of a stretched rect.
Tween UITween::DOSizeDelta(TweenManager& tweens, RectTransform& rect, Vector2 endSize, float duration) {
    return ValuesTween<2>(
        tweens, rect,
        [](const RectTransform& r) {
            const Vector2 s = r.sizeDelta();
            return std::array<float, 2>{s.x, s.y};
        },
        [](RectTransform& r, const std::array<float, 2>& s) { r.SetSizeDelta({s[0], s[1]}); }, {endSize.x, endSize.y},
        duration);
}

// Works on the local scale, so a parent's scale still multiplies the result. The target is the
// Transform, not a component beside it.
Tween UITween::DOScale(TweenManager& tweens, Transform& transform, Vector3 endScale, float duration) {
    return ValuesTween<3>(
        tweens, transform,
        [](const Transform& t) {
            const Vector3 s = t.localScale();
            return std::array<float, 3>{s.x, s.y, s.z};
        },
        [](Transform& t, const std::array<float, 3>& s) { t.SetLocalScale({s[0], s[1], s[2]}); },
        {endScale.x, endScale.y, endScale.z}, duration);
}

// Uniform form: an endScale of 2 heads for {2, 2, 2}, z included, even if the axes start out
// different.
Tween UITween::DOScale(TweenManager& tweens, Transform& transform, float endScale, float duration) {
    return DOScale(tweens, transform, Vector3{endScale, endScale, endScale}, duration);
}

// endAmount goes to the setter's side unchanged; no range is enforced here.
Tween UITween::DOFillAmount(TweenManager& tweens, Image& image, float endAmount, float duration) {
    return FloatTween(
        tweens, image, [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float amount) { i.SetFillAmount(amount); }, endAmount, duration);
}

}  // namespace engine
