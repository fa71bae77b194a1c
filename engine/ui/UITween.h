// Tweens of UI values (opacity, colour, anchored position, size, scale, fill), each with its component as target.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The start value is read when the tween first runs, after its delay. The target is the object
// passed in (the component, or the Transform), so TweenManager::KillByTarget(&it) stops them.
// Once that object is destroyed the tween writes nothing more.
class UITween {
public:
    static Tween DOFade(TweenManager& tweens, CanvasGroup& group, float endAlpha, float duration);
    static Tween DOFade(TweenManager& tweens, Graphic& graphic, float endAlpha, float duration);
    static Tween DOColor(TweenManager& tweens, Graphic& graphic, Color endColor, float duration);
    static Tween DOAnchorPos(TweenManager& tweens, RectTransform& rect, Vector2 endPosition, float duration);
    static Tween DOAnchorPosX(TweenManager& tweens, RectTransform& rect, float endX, float duration);
    static Tween DOAnchorPosY(TweenManager& tweens, RectTransform& rect, float endY, float duration);
    static Tween DOSizeDelta(TweenManager& tweens, RectTransform& rect, Vector2 endSize, float duration);
    static Tween DOScale(TweenManager& tweens, Transform& transform, Vector3 endScale, float duration);
    static Tween DOScale(TweenManager& tweens, Transform& transform, float endScale, float duration);
    static Tween DOFillAmount(TweenManager& tweens, Image& image, float endAmount, float duration);
};

}  // namespace engine
