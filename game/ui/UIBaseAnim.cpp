// Frame-by-frame show and hide of a simple panel.
#include "game/ui/UIBaseAnim.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"
#include "game/ui/Tweens.h"

namespace game {

// Plays the show and hide of a panel as coroutines that move its anchored position or fade its
// group. Awake looks up the parent rectangle, the panel's own rectangle and the group before
// SetBeginStats, which uses the last two. Show and Hide then go through Run, and DoShow and DoHide
// hand DoMove its path in startPos and endPos.
void UIBaseAnim::Awake() {
    parent = GetComponentInParent<engine::RectTransform>();
    rectTransform = &engine::RectTransform::Of(gameObject());
    group = GetComponentInParent<engine::CanvasGroup>();
    SetBeginStats();
}

void UIBaseAnim::SetBeginStats() {
    if (beginStats == BeginStats::Show) {
        gameObject().SetActive(true);
        SetGroupAlpha(1.0f);
        rectTransform->SetAnchoredPosition(engine::Vector2::zero());
    } else {
        gameObject().SetActive(false);
    }
}

// The object is activated before the routine starts. With showType None nothing more happens:
// position and opacity stay as they were.
void UIBaseAnim::Show() {
    gameObject().SetActive(true);
    Run(DoShow());
}

void UIBaseAnim::Hide() {
    SetGroupAlpha(1.0f);
    Run(DoHide());
}

// One handle serves both directions. The old routine is stopped before the handle is overwritten,
// and a hide cut short this way never reaches its SetActive(false).
void UIBaseAnim::Run(engine::Routine routine) {
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(std::move(routine));
}

engine::Routine UIBaseAnim::DoShow() {
    if (showType == UIAnimType::Fade) {
        SetGroupAlpha(0.0f);
        co_await engine::Wait::Seconds(showDelay);
        // An earlier move-out leaves the panel off centre, so a fade-in has to put it back.
        rectTransform->SetAnchoredPosition(engine::Vector2::zero());
        if (group) engine::UITween::DOFade(Tweens::Manager(), *group, 1.0f, showDuration);
        co_await engine::Wait::Seconds(showDuration);
    } else if (showType == UIAnimType::Move) {
        SetGroupAlpha(1.0f);
        const engine::Vector2 size = Size();
        switch (moveInDirection) {
            case Direction::Up:
                // The panel starts one parent size behind its direction of travel: with a 1080 x
                // 1920 parent, Up runs from (0, -1920) to (0, 0).
                startPos = {0.0f, -size.y};
                break;
            case Direction::Left:
                startPos = {size.x, 0.0f};
                break;
            case Direction::Right:
                startPos = {-size.x, 0.0f};
                break;
            case Direction::Down:
                startPos = {0.0f, size.y};
                break;
        }
        endPos = engine::Vector2::zero();
        co_await DoMove(showDelay, showDuration);
    }
}

engine::Routine UIBaseAnim::DoHide() {
    if (hideType == UIAnimType::Fade) {
        co_await engine::Wait::Seconds(hideDelay);
        if (group) engine::UITween::DOFade(Tweens::Manager(), *group, 0.0f, hideDuration);
        co_await engine::Wait::Seconds(hideDuration);
        gameObject().SetActive(false);
    } else if (hideType == UIAnimType::Move) {
        const engine::Vector2 size = Size();
        startPos = engine::Vector2::zero();
        switch (moveInDirection) {
            case Direction::Up:
                // The hide travels on in the same direction: with that parent, Up ends at (0,
                // 1920).
                endPos = {0.0f, size.y};
                break;
            case Direction::Left:
                endPos = {-size.x, 0.0f};
                break;
            case Direction::Right:
                endPos = {size.x, 0.0f};
                break;
            case Direction::Down:
                endPos = {0.0f, -size.y};
                break;
        }
        co_await DoMove(hideDelay, hideDuration);
        gameObject().SetActive(false);
    }
}

engine::Routine UIBaseAnim::DoMove(float delay, float duration) {
    rectTransform->SetAnchoredPosition(startPos);
    co_await engine::Wait::Seconds(delay);
    // With a duration of 0.25 and frames of 0.1 s the fractions are 0.4, 0.8 and then 1.2, clamped
    // to 1. A zero duration skips the loop, and the last line alone places the panel.
    for (float t = 0.0f; t < duration;) {
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime();
        rectTransform->SetAnchoredPosition(startPos + (endPos - startPos) * std::clamp(t / duration, 0.0f, 1.0f));
    }
    rectTransform->SetAnchoredPosition(endPos);
}

engine::Vector2 UIBaseAnim::Size() const {
    // Without a parent both ends of a move are (0, 0), so the panel only waits in place.
    if (!parent) return engine::Vector2::zero();
    const engine::Rect rect = parent->rect();
    return {rect.width, rect.height};
}

void UIBaseAnim::SetGroupAlpha(float alpha) {
    if (group) group->SetAlpha(alpha);
}

}  // namespace game
