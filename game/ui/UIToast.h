// The toast: one banner that slides in with a message and an icon and leaves after a few seconds.
#pragma once

// Scene wiring (ToastBuilder makes it all): mainTransform, contentTransform, contentStartPos,
// contents, layout, closeButton, message, deActive, iconImage; icons and sounds per type.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ToastType.h"
#include "game/ui/UIAnimStatus.h"

namespace game {

// Every message is also logged as a warning "[UIToast] " + text, so it reaches the log in a
// game without a toast too, and kept in `history` for tests and scenario dumps.
class UIToast : public engine::Component {
public:
    struct Shown {
        ToastType type;
        std::string message;
        float seconds;
    };
    static constexpr std::size_t kHistoryLength = 32;

    static inline UIToast* instance = nullptr;
    // The last kHistoryLength messages that reached a toast, oldest first.
    static inline std::vector<Shown> history;

    engine::ObjectRef<engine::RectTransform> mainTransform;     // scene
    engine::ObjectRef<engine::RectTransform> contentTransform;  // scene
    engine::ObjectRef<engine::RectTransform> contentStartPos;   // scene
    engine::ObjectRef<engine::CanvasGroup> contents;            // scene
    engine::ObjectRef<engine::HorizontalLayoutGroup> layout;    // scene
    engine::ObjectRef<engine::Button> closeButton;              // scene
    engine::ObjectRef<engine::Text> message;                    // scene
    engine::ObjectRef<engine::GameObject> deActive;             // scene
    engine::ObjectRef<engine::Image> iconImage;                 // scene
    std::optional<engine::Sprite> iconLoading, iconNotification, iconError, iconUnlock, iconTip;
    std::string soundNotification, soundError, soundUnlock;

    static void ShowNotice(const std::string& mes);
    static void ShowError(const std::string& mes);
    static void ShowUnlock(const std::string& mes, std::optional<engine::Sprite> sprite);
    static void ShowLoading(const std::string& mes, float timeAutoHide, std::optional<engine::Sprite> icon = {});
    static void Show(const std::string& mes, std::optional<engine::Sprite> icon, ToastType type, float timeAutoHide);
    // The time left drops to 0, so the toast leaves on the next frame.
    static void Hide(bool active = true);

    void Show(const std::string& mes);
    // Hide, except for a loading toast.
    void Close();
    void Show(const std::string& mes, ToastType type, float timeAutoHide, std::optional<engine::Sprite> icon,
              std::string soundEffect);

    ToastType toastType() const { return toastType_; }
    UIAnimStatus Status() const { return status_; }
    float elapsedTime() const { return elapsedTime_; }
    // Whether the input blocker of a loading toast is up.
    bool IsBlocking() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    static bool Reachable(const std::string& mes);
    engine::Routine AutoHide();
    void CrossFade(const std::string& text);
    void SlideIn(const std::string& text);
    // Text, layout and banner opacity as they are once the banner has arrived.
    void Reveal(bool hasText);
    void SetTextVisible(bool visible);

    ToastType toastType_ = ToastType::Notification;
    UIAnimStatus status_ = UIAnimStatus::IsHide;
    float elapsedTime_ = 0.0f;
    bool leaving_ = false;
    engine::Coroutine autoHide_;
};

}  // namespace game
