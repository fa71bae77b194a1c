// Toast showing: icon and sound per type, a cross-fade for a new message, auto-hide in game time.
#include "game/ui/UIToast.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/UITween.h"
#include "game/ui/Tweens.h"
#include "game/ui/UIAnimation.h"

namespace game {

namespace {

// Shows one banner for the whole game, reached through the static instance pointer. The static
// calls log the text and forward it to the member Show, which picks icon and sound, records the
// message, slides the banner in or cross-fades its text, and starts the AutoHide coroutine. Hide
// moves nothing itself: it zeroes elapsedTime_, and AutoHide does the leaving. status_ and
// leaving_ decide which way a new message takes. Tween callbacks hold an ObjectRef and check it
// first, since the toast may be gone by the time they run.
constexpr float kNoticeSeconds = 3.0f;
constexpr float kErrorSeconds = 5.0f;
constexpr float kSlideSeconds = 0.125f;
constexpr float kSlideDelay = 0.05f;
constexpr float kFadeSeconds = 0.15f;

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace becomes empty, which later keeps the banner transparent.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string_view ToString(ToastType type) {
    switch (type) {
        case ToastType::Loading:
            return "Loading";
        case ToastType::Notification:
            return "Notification";
        case ToastType::Error:
            return "Error";
        case ToastType::Unlock:
            return "Unlock";
    }
    return "Unknown";
}

void UIToast::Awake() { instance = this; }

void UIToast::OnDestroy() {
    // Another toast may have taken over the pointer in its Awake; destroying the older one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

void UIToast::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mainTransform);
    map.Remap(contentTransform);
    map.Remap(contentStartPos);
    map.Remap(contents);
    map.Remap(layout);
    map.Remap(closeButton);
    map.Remap(message);
    map.Remap(deActive);
    map.Remap(iconImage);
}

void UIToast::Start() {
    if (mainTransform) mainTransform->SetAnchoredPosition(UIAnimation::hooks.startPosition());
    // Calls Hide directly, not Close, so this button also ends a loading toast.
    if (closeButton) closeButton->onClick().AddListener(this, [] { Hide(true); });
    // A message may be shown before Start runs. The status test keeps Start from switching off a
    // blocker or banner already in use.
    if (deActive && status_ == UIAnimStatus::IsHide) deActive->SetActive(false);
    if (contentTransform && status_ == UIAnimStatus::IsHide) contentTransform->gameObject().SetActive(false);
}

bool UIToast::Reachable(const std::string& mes) {
    engine::Log::Warning("[UIToast] " + mes);
    if (instance) return true;
    // The text above already told the log; a missing toast is worth no second warning.
    engine::Log::Info("[UIToast]  instance NULL");
    return false;
}

void UIToast::ShowNotice(const std::string& mes) {
    if (Reachable(mes)) instance->Show(mes, ToastType::Notification, kNoticeSeconds, std::nullopt, "");
}

void UIToast::ShowError(const std::string& mes) {
    if (Reachable(mes)) instance->Show(mes, ToastType::Error, kErrorSeconds, std::nullopt, "");
}

void UIToast::ShowUnlock(const std::string& mes, std::optional<engine::Sprite> sprite) {
    if (Reachable(mes)) instance->Show(mes, ToastType::Unlock, kErrorSeconds, std::move(sprite), "");
}

void UIToast::ShowLoading(const std::string& mes, float timeAutoHide, std::optional<engine::Sprite> icon) {
    if (Reachable(mes)) instance->Show(mes, ToastType::Loading, timeAutoHide, std::move(icon), "");
}

void UIToast::Show(const std::string& mes, std::optional<engine::Sprite> icon, ToastType type, float timeAutoHide) {
    if (Reachable(mes)) instance->Show(mes, type, timeAutoHide, std::move(icon), "");
}

void UIToast::Show(const std::string& mes) { Show(mes, ToastType::Notification, kNoticeSeconds, std::nullopt, ""); }

void UIToast::Hide(bool active) {
    static_cast<void>(active);
    if (!instance) {
        engine::Log::Warning("[UIToast]  instance NULL");
        return;
    }
    instance->elapsedTime_ = 0.0f;
}

void UIToast::Close() {
    if (toastType_ != ToastType::Loading) Hide(true);
}

bool UIToast::IsBlocking() const { return deActive && deActive->activeSelf(); }

void UIToast::Show(const std::string& mes, ToastType type, float timeAutoHide, std::optional<engine::Sprite> icon,
                   std::string soundEffect) {
    toastType_ = type;
    // Holds the seconds left, not the seconds passed. It is set before the check for repeated
    // text, so a notice repeated after 2 of its 3 seconds gets the full 3 again from the AutoHide
    // already running.
    elapsedTime_ = timeAutoHide;
    std::optional<engine::Sprite> shownIcon = std::move(icon);
    // The type's icon and sound are used only when the caller gives no icon. With an icon, the
    // soundEffect argument stands, and since the static calls pass an empty one, they then play
    // nothing.
    if (!shownIcon) {
        const std::string* typeSound = nullptr;
        switch (type) {
            case ToastType::Loading:
                shownIcon = iconLoading;
                break;
            case ToastType::Notification:
                shownIcon = iconNotification;
                typeSound = &soundNotification;
                break;
            case ToastType::Error:
                shownIcon = iconError;
                typeSound = &soundError;
                break;
            case ToastType::Unlock:
                shownIcon = iconUnlock;
                typeSound = &soundUnlock;
                break;
        }
        // A configured type sound replaces the argument. Loading sets no typeSound, so it keeps
        // whatever the caller passed.
        if (typeSound && !typeSound->empty()) soundEffect = *typeSound;
    }
    if (iconImage) iconImage->SetSprite(std::move(shownIcon));
    if (!soundEffect.empty()) UIAnimation::hooks.playSound(soundEffect);

    const std::string text = Trim(mes);
    // Compares the trimmed text, because that is what the label holds. During the slide-in the
    // status is still IsAnimationShow, so a repeat then is handled as a new message.
    if (status_ == UIAnimStatus::IsShow && message && message->text() == text) {
        engine::Log::Warning("Sample mes... return");
        return;
    }
    // The same text again only keeps the banner up longer; the player saw it once.
    history.push_back({type, mes, timeAutoHide});
    // Removing one entry is enough, as each call adds just one: the 33rd message pushes out the
    // first.
    if (history.size() > kHistoryLength) history.erase(history.begin());
    // Two coroutines would both subtract the frame time from elapsedTime_, and 3 seconds would be
    // over in 1.5.
    StopCoroutine(autoHide_);
    // A banner on its way out is called back as if it were hidden, or its slide would hide the new text.
    if (status_ == UIAnimStatus::IsHide || leaving_) {
        SlideIn(text);
    } else {
        CrossFade(text);
    }
    autoHide_ = StartCoroutine(AutoHide());
    // A message of another type that replaces a loading toast also lifts its input blocker.
    if (deActive) deActive->SetActive(type == ToastType::Loading);
}

void UIToast::SetTextVisible(bool visible) {
    if (message) message->gameObject().SetActive(visible);
}

void UIToast::Reveal(bool hasText) {
    if (contents) contents->SetAlpha(hasText ? 1.0f : 0.0f);
    SetTextVisible(true);
    if (layout) layout->SetEnabled(hasText);
}

void UIToast::CrossFade(const std::string& text) {
    if (layout) layout->SetEnabled(false);
    if (!contents) {
        if (message) message->SetText(text);
        return;
    }
    // Completes a fade under way instead of dropping it, so its callback has run before the new
    // fade starts.
    Tweens::Kill(contents.get(), true);
    const engine::ObjectRef<UIToast> self(this);
    // The text is swapped at zero opacity, between a fade out and a fade in of 0.15 s each, so the
    // change takes about 0.3 s and the player never sees it jump.
    engine::UITween::DOFade(Tweens::Manager(), *contents, 0.0f, kFadeSeconds)
        .SetUpdate(true)
        .OnComplete([self, text] {
            if (!self) return;
            if (self->message) self->message->SetText(text);
            self->SetTextVisible(false);
            if (!self->contents) return;
            // Empty text fades to 0 again: the banner stays invisible while its status remains as
            // it was.
            const bool hasText = !text.empty();
            const auto reveal = [self, hasText] {
                if (!self) return;
                self->SetTextVisible(true);
                if (self->layout) self->layout->SetEnabled(hasText);
            };
            engine::UITween::DOFade(Tweens::Manager(), *self->contents, hasText ? 1.0f : 0.0f, kFadeSeconds)
                .SetUpdate(true)
                .OnStart(reveal)
                .OnComplete(reveal);
        });
}

void UIToast::SlideIn(const std::string& text) {
    if (!contentTransform) {
        if (message) message->SetText(text);
        // With no banner to move there is no slide to wait for, so the toast counts as shown at
        // once.
        status_ = UIAnimStatus::IsShow;
        return;
    }
    engine::RectTransform& banner = *contentTransform;
    // Finishing a leave that was under way hides the banner; it is then brought back in.
    Tweens::Kill(&banner, true);
    // Must come after the Kill above: completing a leave sets status_ to IsHide and switches the
    // banner off, which would undo these lines.
    status_ = UIAnimStatus::IsAnimationShow;
    leaving_ = false;
    banner.gameObject().SetActive(true);
    if (message) message->SetText(text);
    SetTextVisible(false);
    if (layout) layout->SetEnabled(false);
    if (contentStartPos) banner.SetAnchoredPosition(contentStartPos->anchoredPosition());
    const engine::ObjectRef<UIToast> self(this);
    const bool hasText = !text.empty();
    // The banner arrives 0.05 + 0.125 = 0.175 s after the call, and only then does status_ become
    // IsShow.
    engine::UITween::DOAnchorPos(Tweens::Manager(), banner, UIAnimation::hooks.startPosition(), kSlideSeconds)
        .SetDelay(kSlideDelay)
        .SetUpdate(true)
        .OnStart([self, hasText] {
            if (self) self->Reveal(hasText);
        })
        .OnComplete([self, hasText] {
            if (!self) return;
            self->Reveal(hasText);
            self->status_ = UIAnimStatus::IsShow;
        });
}

engine::Routine UIToast::AutoHide() {
    // Tested before the first wait, so a time of 0 or less leaves at once. elapsedTime_ is read
    // afresh every frame, which is how Hide and a repeated message reach a running coroutine.
    while (elapsedTime_ > 0.0f) {
        co_await engine::Wait::NextFrame();
        elapsedTime_ -= engine::Time::deltaTime();
    }
    // The blocker goes before the slide out, so input is not held back for the 0.125 s the banner
    // still needs.
    if (deActive) deActive->SetActive(false);
    if (!contentTransform) {
        status_ = UIAnimStatus::IsHide;
        co_return;
    }
    // status_ does not become IsHide until the slide has ended. In between, this flag makes Show
    // bring the banner back in instead of cross-fading one that is moving away.
    leaving_ = true;
    const engine::ObjectRef<UIToast> self(this);
    const engine::Vector2 away = contentStartPos ? contentStartPos->anchoredPosition() : engine::Vector2::zero();
    engine::UITween::DOAnchorPos(Tweens::Manager(), *contentTransform, away, kSlideSeconds)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            self->leaving_ = false;
            self->status_ = UIAnimStatus::IsHide;
            if (self->contentTransform) self->contentTransform->gameObject().SetActive(false);
        });
}

}  // namespace game
