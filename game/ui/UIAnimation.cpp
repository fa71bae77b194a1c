// Show/hide animation rules of screens, popups and toasts.
#include "game/ui/UIAnimation.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"
#include "game/ui/UIAnimManager.h"
#include "game/ui/Tweens.h"

namespace game {

namespace {

bool Animating(UIAnimStatus status) {
    return status == UIAnimStatus::IsAnimationShow || status == UIAnimStatus::IsAnimationHide;
}

}  // namespace

UIAnimation::Hooks UIAnimation::DefaultHooks() {
    Hooks defaults;
    defaults.startPosition = [] { return engine::Vector2::zero(); };
    defaults.startRoutine = [](engine::Routine routine) { return UIAnimManager::StartRoutine(std::move(routine)); };
    defaults.isScreenShowing = [](NavigationType) { return false; };
    defaults.isPopupShowing = [](NavigationType) { return false; };
    defaults.registerScreen = [](UIAnimation&) {};
    defaults.registerPopup = [](UIAnimation&) {};
    defaults.slide = [](engine::RectTransform& rect, engine::Vector2 to, float duration, float delay, engine::Ease ease,
                        Callback onStart, Callback onDone) {
        engine::UITween::DOAnchorPos(Tweens::Manager(), rect, to, duration)
            .SetDelay(delay)
            .SetEase(ease)
            .SetUpdate(true)
            .OnStart(std::move(onStart))
            .OnComplete(std::move(onDone));
    };
    defaults.fadeGroup = [](engine::CanvasGroup& group, float to, float duration, float delay, engine::Ease ease,
                            Callback onStart, Callback onDone) {
        engine::UITween::DOFade(Tweens::Manager(), group, to, duration)
            .SetDelay(delay)
            .SetEase(ease)
            .SetUpdate(true)
            .OnStart(std::move(onStart))
            .OnComplete(std::move(onDone));
    };
    defaults.fadeImage = [](engine::Image* image, float to, float duration, float delay, engine::Ease ease,
                            Callback onStart, Callback onDone) {
        if (!image) {
            engine::Log::Error("[UIAnimation] DoScale:  NULL");
            return;
        }
        Tweens::Kill(image);
        engine::UITween::DOFade(Tweens::Manager(), *image, to, duration)
            .SetDelay(delay)
            .SetEase(ease)
            .OnStart(std::move(onStart))
            .OnComplete(std::move(onDone));
    };
    defaults.playSound = [](const std::string& sound) { engine::Log::Warning("Play sound '" + sound + "'"); };
    return defaults;
}

void UIAnimation::DoScale(engine::Transform* tran, float scaleTo, float timeAnimation, float delayTime,
                          bool autoRevese) {
    if (!tran) {
        engine::Log::Error("[UIAnimation] DoScale:  NULL");
        return;
    }
    Tweens::Kill(tran);
    engine::Tween up = engine::UITween::DOScale(Tweens::Manager(), *tran, scaleTo, 0.35f * timeAnimation)
                           .SetEase(engine::Ease::InCubic);
    if (!autoRevese) return;
    up.SetDelay(delayTime).OnComplete([target = engine::ObjectRef<engine::Transform>(tran), timeAnimation] {
        if (!target) return;
        engine::UITween::DOScale(Tweens::Manager(), *target, 1.0f, 0.65f * timeAnimation)
            .SetEase(engine::Ease::OutCubic);
    });
}

void UIAnimation::DoMoveZ(engine::Transform* tran, float from, float to, float timeAnimation, float delayTime,
                          bool autoRevese, Callback onDone) {
    if (!tran) {
        engine::Log::Error("[UIAnimation] DoScale:  NULL");
        return;
    }
    Tweens::Kill(tran);
    const engine::ObjectRef<engine::Transform> target(tran);
    const auto moveZ = [target](float z, float duration) {
        return Tweens::Manager()
            .To([target] { return target ? target->localPosition().z : 0.0f; },
                [target](float value) {
                    if (!target) return;
                    engine::Vector3 position = target->localPosition();
                    position.z = value;
                    target->SetLocalPosition(position);
                },
                z, duration)
            .SetTarget(target.get());
    };
    if (!autoRevese) {
        moveZ(to, timeAnimation).SetEase(engine::Ease::OutCubic).SetDelay(delayTime).OnComplete(std::move(onDone));
        return;
    }
    moveZ(to, 0.7f * timeAnimation)
        .SetEase(engine::Ease::InCubic)
        .SetDelay(delayTime)
        .OnComplete([moveZ, from, timeAnimation, onDone = std::move(onDone)] {
            moveZ(from, 0.3f * timeAnimation).SetEase(engine::Ease::OutCubic).OnComplete(onDone);
        });
}

UIAnimation::UIAnimation(const UIAnimation& other)
    : Component(other),
      navigation(other.navigation),
      dontPlayWithParent(other.dontPlayWithParent),
      hideAtStart(other.hideAtStart),
      hideAtEnd(other.hideAtEnd),
      animationAtStart(other.animationAtStart),
      animationIn(other.animationIn),
      startPos(other.startPos),
      timeAnimationIn(other.timeAnimationIn),
      timeDelayIn(other.timeDelayIn),
      animationOut(other.animationOut),
      endPos(other.endPos),
      timeAnimationOut(other.timeAnimationOut),
      timeDelayOut(other.timeDelayOut),
      OnStart(other.OnStart),
      OnShowCompleted(other.OnShowCompleted),
      OnHideCompleted(other.OnHideCompleted) {}

void UIAnimation::SetStatus(UIAnimStatus status) {
    if (status == status_) return;
    status_ = status;
    OnStatusChanged.Invoke(status);
}

bool UIAnimation::IsAnimation() const { return Animating(status_); }

void UIAnimation::Show() { Show(nullptr, nullptr, nullptr, false); }

void UIAnimation::Show(bool playback) { Show(nullptr, nullptr, nullptr, playback); }

void UIAnimation::Show(Callback onStart, Callback onCompleted, bool playback) {
    Show(std::move(onStart), std::move(onCompleted), nullptr, playback);
}

void UIAnimation::Show(Callback onStart, Callback onCompleted, Callback onHide, bool playback) {
    onHideCompleted = std::move(onHide);
    hooks.startRoutine(ShowAsync(engine::ObjectRef<UIAnimation>(this), playback, std::move(onStart), std::move(onCompleted)));
}

void UIAnimation::Hide() { Hide(nullptr); }

void UIAnimation::Hide(Callback onCompleted) {
    hooks.startRoutine(HideAsync(engine::ObjectRef<UIAnimation>(this), std::move(onCompleted)));
}

engine::Routine UIAnimation::ShowAsync(engine::ObjectRef<UIAnimation> self, bool playback, Callback onStart,
                                       Callback onCompleted) {
    if (!self) co_return;
    const NavigationType type = self->navigation;
    if (hooks.isScreenShowing(type) || hooks.isPopupShowing(type)) co_return;
    while (self && self->IsAnimation()) co_await engine::Wait::NextFrame();
    if (!self || self->status_ == UIAnimStatus::IsShow) co_return;
    self->SetStatus(UIAnimStatus::IsAnimationShow);
    self->Play(self->animationIn, playback, std::move(onStart), std::move(onCompleted), nullptr);
}

engine::Routine UIAnimation::HideAsync(engine::ObjectRef<UIAnimation> self, Callback onCompleted) {
    while (self && self->IsAnimation()) co_await engine::Wait::NextFrame();
    if (!self || self->status_ == UIAnimStatus::IsHide) co_return;
    self->SetStatus(UIAnimStatus::IsAnimationHide);
    self->Play(self->animationOut, false, nullptr, nullptr, std::move(onCompleted));
}

void UIAnimation::Play(Type type, bool playBack, Callback onStart, Callback onShowCompleted,
                       Callback onHideCompleted) {
    if (navigation == NavigationType::Popup) hooks.registerPopup(*this);
    if (navigation == NavigationType::Screen) hooks.registerScreen(*this);
    try {
        switch (type) {
            case Type::SlideIn:
            case Type::FadeIn:
                PlayIn(type, playBack, std::move(onStart), std::move(onShowCompleted));
                break;
            case Type::SlideOut:
            case Type::FadeOut:
                PlayOut(type, playBack, std::move(onHideCompleted));
                break;
            default:
                engine::Log::Warning("[UIAnimaion] " + std::string(ToString(type)) + " not implemented!");
                // Unsupported kinds land on the end state at once, so the status never hangs.
                if (status_ == UIAnimStatus::IsAnimationHide) {
                    HideFinished(std::move(onHideCompleted))();
                } else {
                    gameObject().SetActive(true);
                    ShowFinished(std::move(onShowCompleted))();
                }
                break;
        }
    } catch (const std::exception& failure) {
        SetStatus(UIAnimStatus::IsHide);
        engine::Log::Error("[UIAnimaion] SlideIn: " + name() + " " + failure.what());
    }
}

void UIAnimation::PlayIn(Type type, bool playBack, Callback onStart, Callback onShowCompleted) {
    engine::RectTransform& rect = Rect();
    const Callback started = ShowStarted(std::move(onStart));
    const Callback finished = Guarded([onShowCompleted = std::move(onShowCompleted)](UIAnimation& self) {
        self.ShowElements(self.ShowFinished(onShowCompleted));
    });
    if (type == Type::SlideIn) {
        const engine::Vector2 from = GetPosition(playBack ? endPos : startPos);
        if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
        gameObject().SetActive(true);
        Tweens::Kill(&rect, true);
        rect.SetAnchoredPosition(from);
        hooks.slide(rect, hooks.startPosition(), timeAnimationIn, timeDelayIn, engine::Ease::OutCubic, started, finished);
        return;
    }
    engine::CanvasGroup& group = Group();
    group.SetAlpha(0.0f);
    gameObject().SetActive(true);
    Tweens::Kill(&group, true);
    Tweens::Kill(&rect, true);
    rect.SetAnchoredPosition(hooks.startPosition());
    hooks.fadeGroup(group, 1.0f, timeAnimationIn, timeDelayIn, engine::Ease::OutCubic, started, finished);
}

void UIAnimation::PlayOut(Type type, bool playBack, Callback onHideCompleted) {
    engine::RectTransform& rect = Rect();
    const Callback finished = HideFinished(std::move(onHideCompleted));
    if (type == Type::SlideOut) {
        const engine::Vector2 to = GetPosition(playBack ? startPos : endPos);
        Tweens::Kill(&rect, true);
        hooks.slide(rect, to, timeAnimationOut, timeDelayOut, engine::Ease::InCubic, nullptr, finished);
    } else {
        engine::CanvasGroup& group = Group();
        Tweens::Kill(&group, true);
        hooks.fadeGroup(group, 0.0f, timeAnimationOut, timeDelayOut, engine::Ease::InCubic, nullptr, finished);
    }
    HideElements(nullptr);
}

UIAnimation::Callback UIAnimation::Guarded(std::function<void(UIAnimation&)> action) {
    return [self = engine::ObjectRef<UIAnimation>(this), action = std::move(action)] {
        if (self) action(*self);
    };
}

UIAnimation::Callback UIAnimation::ShowStarted(Callback onStart) {
    return Guarded([onStart = std::move(onStart)](UIAnimation& self) {
        if (onStart) onStart();
        RunActions(self.OnStart);
    });
}

UIAnimation::Callback UIAnimation::ShowFinished(Callback onShowCompleted) {
    return Guarded([onShowCompleted = std::move(onShowCompleted)](UIAnimation& self) {
        self.SetStatus(UIAnimStatus::IsShow);
        if (onShowCompleted) onShowCompleted();
        RunActions(self.OnShowCompleted);
    });
}

UIAnimation::Callback UIAnimation::HideFinished(Callback onHideCompleted) {
    return Guarded([onHideCompleted = std::move(onHideCompleted)](UIAnimation& self) {
        self.SetStatus(UIAnimStatus::IsHide);
        if (onHideCompleted) onHideCompleted();
        RunActions(self.OnHideCompleted);
        if (Callback oneShot = std::exchange(self.onHideCompleted, nullptr)) oneShot();
        if (self.hideAtEnd) self.gameObject().SetActive(false);
    });
}

engine::CanvasGroup& UIAnimation::Group() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) return *group;
    return gameObject().AddComponent<engine::CanvasGroup>();
}

engine::Vector2 UIAnimation::GetPosition(MovePosition movePosition) const {
    const engine::Vector2 s = hooks.startPosition();
    const engine::RectTransform& rect = Rect();
    const engine::Canvas* canvas = rect.rootCanvas();
    const engine::Vector2 screen = canvas ? canvas->size() : engine::Vector2::zero();
    const engine::Rect own = rect.rect();
    const engine::Vector2 pivot = rect.pivot();
    const float x = screen.x / 2 + own.width * pivot.x;
    const float y = screen.y / 2 + own.height * pivot.y;
    const engine::RectTransform* parent = rect.parentRectTransform();
    switch (movePosition) {
        case MovePosition::ParentPosition:
            return parent ? parent->anchoredPosition() : s;
        case MovePosition::LocalPosition:
            return parent ? engine::Vector2::zero() : s;
        case MovePosition::TopScreenEdge:
            return {s.x, y};
        case MovePosition::RightScreenEdge:
            return {x, s.y};
        case MovePosition::BottomScreenEdge:
            return {s.x, -y};
        case MovePosition::LeftScreenEdge:
            return {-x, s.y};
    }
    engine::Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return s;
}

void UIAnimation::ForEachCascadingChild(const std::function<void(UIAnimation&, bool last)>& action) const {
    std::vector<UIAnimation*> children;
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* anim = transform().GetChild(i).gameObject().GetComponent<UIAnimation>();
            anim && !anim->dontPlayWithParent)
            children.push_back(anim);
    for (std::size_t i = 0; i < children.size(); ++i) action(*children[i], i + 1 == children.size());
}

void UIAnimation::ShowElements(Callback onDone) {
    bool any = false;
    ForEachCascadingChild([&](UIAnimation& child, bool last) {
        any = true;
        child.Play(child.animationIn, false, nullptr, last ? onDone : nullptr, nullptr);
    });
    if (!any && onDone) onDone();
}

void UIAnimation::HideElements(Callback onDone) {
    bool any = false;
    ForEachCascadingChild([&](UIAnimation& child, bool last) {
        any = true;
        child.Play(child.animationOut, false, nullptr, nullptr, last ? onDone : nullptr);
    });
    if (!any && onDone) onDone();
}

void UIAnimation::Awake() { Rect(); }

// Looked up on use: an element built inactive is played before it ever woke up.
engine::RectTransform& UIAnimation::Rect() const { return engine::RectTransform::Of(gameObject()); }

void UIAnimation::Start() {
    try {
        // A show asked for before the first frame keeps the element up.
        if (status_ == UIAnimStatus::IsHide) gameObject().SetActive(!hideAtStart);
        if (animationAtStart) Show(nullptr, nullptr, false);
    } catch (const std::exception& failure) {
        engine::Log::Error("[UIAnimation] " + name() + "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!" + failure.what());
    }
}

std::string_view ToString(UIAnimation::Type type) {
    switch (type) {
        case UIAnimation::Type::None:
            return "None";
        case UIAnimation::Type::SlideIn:
            return "SlideIn";
        case UIAnimation::Type::SlideOut:
            return "SlideOut";
        case UIAnimation::Type::FadeIn:
            return "FadeIn";
        case UIAnimation::Type::FadeOut:
            return "FadeOut";
    }
    return "Unknown";
}

}  // namespace game
