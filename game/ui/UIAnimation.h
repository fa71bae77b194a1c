// Show/hide animation of a screen, popup or toast: status, fade or slide in and out, child cascade.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "game/flow/SceneActions.h"
#include "game/ui/UIAnimStatus.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// Shows and hides run as stepped routines through hooks.startRoutine, so an inactive element
// can be shown; a hide asked for during a show waits for the show to finish, and the other way
// round. All show and hide animations run in unscaled time. The UI-parent provider is left out.
class UIAnimation : public engine::Component {
public:
    enum class Type : std::int32_t { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };
    enum class MovePosition : std::int32_t {
        ParentPosition = 0,
        LocalPosition = 1,
        TopScreenEdge = 2,
        RightScreenEdge = 3,
        BottomScreenEdge = 4,
        LeftScreenEdge = 5,
    };
    enum class NavigationType : std::int32_t { None = 0, Screen = 1, Menu = 2, Popup = 3, Toast = 4 };

    using Callback = std::function<void()>;
    using SlideHook = std::function<void(engine::RectTransform&, engine::Vector2 to, float duration, float delay,
                                         engine::Ease, Callback onStart, Callback onDone)>;
    using FadeHook = std::function<void(engine::CanvasGroup&, float to, float duration, float delay, engine::Ease,
                                        Callback onStart, Callback onDone)>;
    using FadeImageHook = std::function<void(engine::Image*, float to, float duration, float delay, engine::Ease,
                                             Callback onStart, Callback onDone)>;

    // The services a UI manager plugs in. The defaults serve a game without one: routines on the
    // UIAnimManager holder, nothing registered, tweens on the running tween manager.
    struct Hooks {
        std::function<engine::Vector2()> startPosition;
        std::function<engine::Coroutine(engine::Routine)> startRoutine;
        std::function<bool(NavigationType)> isScreenShowing;
        std::function<bool(NavigationType)> isPopupShowing;
        std::function<void(UIAnimation&)> registerScreen;
        std::function<void(UIAnimation&)> registerPopup;
        SlideHook slide;
        FadeHook fadeGroup;
        // Scaled time; a missing image is logged.
        FadeImageHook fadeImage;
        std::function<void(const std::string&)> playSound;
    };
    static Hooks DefaultHooks();
    static inline Hooks hooks = DefaultHooks();

    NavigationType navigation = NavigationType::None;
    bool dontPlayWithParent = false;
    bool hideAtStart = true;
    bool hideAtEnd = true;
    bool animationAtStart = false;
    Type animationIn = Type::FadeIn;
    MovePosition startPos = MovePosition::ParentPosition;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0.0f;
    Type animationOut = Type::FadeOut;
    MovePosition endPos = MovePosition::ParentPosition;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0.0f;
    SceneActions OnStart;
    SceneActions OnShowCompleted;
    SceneActions OnHideCompleted;
    // One-shot: runs after the next out-animation, then is cleared.
    Callback onHideCompleted;
    engine::SubscriberList<UIAnimStatus> OnStatusChanged;

    UIAnimation() = default;
    // A copy starts hidden with no subscribers or pending callback.
    UIAnimation(const UIAnimation& other);

    UIAnimStatus Status() const { return status_; }
    // A different value raises OnStatusChanged.
    void SetStatus(UIAnimStatus status);
    NavigationType Navigation() const { return navigation; }
    bool IsAnimation() const;

    void Show();
    void Show(bool playback);
    void Show(Callback onStart, Callback onCompleted, bool playback);
    void Show(Callback onStart, Callback onCompleted, Callback onHide, bool playback);
    void Hide();
    void Hide(Callback onCompleted);
    // Runs one animation kind now, without the status checks of Show and Hide.
    void Play(Type type, bool playBack, Callback onStart, Callback onShowCompleted, Callback onHideCompleted);

    engine::Vector2 GetPosition(MovePosition movePosition) const;
    // The direct children that play with their parent run their in- (out-) animation; only the
    // last one reports to onDone, which runs at once when there is none.
    void ShowElements(Callback onDone);
    void HideElements(Callback onDone);

    // Punch effects in game time; each first stops the target's tweens, a null target is logged.
    // Uniform scale to scaleTo; with autoRevese after delayTime and then back to 1.
    static void DoScale(engine::Transform* tran, float scaleTo, float timeAnimation, float delayTime,
                        bool autoRevese);
    // Local z to `to` after delayTime; with autoRevese then back to `from`; then onDone.
    static void DoMoveZ(engine::Transform* tran, float from, float to, float timeAnimation, float delayTime,
                        bool autoRevese, Callback onDone);

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Routine ShowAsync(engine::ObjectRef<UIAnimation> self, bool playback, Callback onStart,
                                     Callback onCompleted);
    static engine::Routine HideAsync(engine::ObjectRef<UIAnimation> self, Callback onCompleted);

    void PlayIn(Type type, bool playBack, Callback onStart, Callback onShowCompleted);
    void PlayOut(Type type, bool playBack, Callback onHideCompleted);
    engine::CanvasGroup& Group();
    engine::RectTransform& Rect() const;
    // Callbacks that go quiet once this element is destroyed.
    Callback Guarded(std::function<void(UIAnimation&)> action);
    Callback ShowStarted(Callback onStart);
    Callback ShowFinished(Callback onShowCompleted);
    Callback HideFinished(Callback onHideCompleted);
    void ForEachCascadingChild(const std::function<void(UIAnimation&, bool last)>& action) const;

    UIAnimStatus status_ = UIAnimStatus::IsHide;
};

std::string_view ToString(UIAnimation::Type type);

}  // namespace game
