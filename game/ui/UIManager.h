// The one process-wide object of the user interface: registry of screens and popups, the hooks of
// the UI animations, the UI rectangle and orientation watch, version text, links and back routing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: uiRect (the watched UI rectangle), versionBuildTexts, scaleRatioTransform,
// androidList / iOSList; the rest are settings. Escape (the device back key) goes to the back
// action of the popup shown last, or else of the screen shown last: Back().
class UIManager : public engine::Component {
public:
    enum class Orientation : std::int32_t { Landscape = 0, Portrait = 1, Unknown = 2 };
    enum class Position : std::int32_t {
        ParentPosition = 0,
        LocalPosition = 1,
        TopScreenEdge = 2,
        RightScreenEdge = 3,
        BottomScreenEdge = 4,
        LeftScreenEdge = 5,
    };
    // How the device is held, as the platform reports it.
    enum class DeviceOrientation {
        Unknown,
        Portrait,
        PortraitUpsideDown,
        LandscapeLeft,
        LandscapeRight,
        FaceUp,
        FaceDown,
    };
    enum class Platform { Desktop, Android, IOS };
    struct UIScreenRect {
        engine::Vector2 size;
        engine::Vector2 position;
    };
    // What a feedback mail tells about the device.
    struct DeviceInfo {
        std::string model = "unknown";
        int systemMemoryMb = 0;
        int graphicsMemoryMb = 0;
        std::string graphicsName = "unknown";
        std::string graphicsVendor = "unknown";
        std::string graphicsVersion = "unknown";
    };
    using BackAction = std::function<void()>;

    static inline UIManager* instance = nullptr;
    static inline std::string shareUrl = "https://play.google.com/store/apps";
    static inline engine::Vector2 startAnchoredPosition2D{};
    static inline engine::SubscriberList<> OnSizeChanged;
    static inline engine::SubscriberList<Orientation> OnOrientationChanged;
    static inline bool firstPass = true;
    static inline std::optional<UIScreenRect> uiScreenRect;
    static inline float screenRatio = 1.78f;
    static inline Orientation currentOrientation = Orientation::Unknown;

    engine::ObjectRef<engine::RectTransform> uiContainer;  // scene, optional
    std::int32_t bundleVersion = 100000;
    std::vector<engine::ObjectRef<engine::Text>> versionBuildTexts;  // scene
    std::string appIdDROI = "com.rhythmduel.game";
    std::string appIdIOS = "0000000000";
    std::string email;
    std::string emailCC;
    std::vector<engine::ObjectRef<engine::GameObject>> androidList;  // scene
    std::vector<engine::ObjectRef<engine::GameObject>> iOSList;      // scene
    std::vector<engine::ObjectRef<engine::GameObject>> scaleRatioTransform;  // scene
    engine::ObjectRef<engine::RectTransform> uiRect;  // scene
    // Settings: only paths and query keys are fixed in code.
    std::string androidStoreHost = "https://play.google.com";
    std::string iOSStoreHost = "https://apps.apple.com";
    std::string appVersion = "1.0";
    std::string productName = "Rhythm Duel";
    Platform platform = Platform::Desktop;
    DeviceInfo device;
    // Opens an address; throws std::runtime_error with the reason when it cannot. Without
    // one set (no browser on this platform) every address fails with a reason.
    std::function<void(const std::string&)> openUrl;
    // How the device is held; unset, it follows the UI rectangle (wider than tall is landscape).
    std::function<DeviceOrientation()> deviceOrientation;

    engine::RectTransform& UIContainer();
    void SetUIContainer(engine::RectTransform* container) { uiContainer.Reset(container); }
    std::int32_t BundleVersion() const { return bundleVersion; }
    const std::string& AppId() const { return appIdDROI; }
    // "ver " + version + " build " + bundleVersion.
    std::string appVerstionDetail() const;
    std::string UrlAndroid() const;
    std::string UrlIOS() const;
    std::string screenshotFileName() const;

    static UIAnimation* CurScreen();
    static UIAnimation* CurPopup();
    // Assign only a different value.
    static void SetCurScreen(UIAnimation* screen);
    static void SetCurPopup(UIAnimation* popup);
    // Every screen / popup registered so far, in registration order; destroyed ones drop out.
    static std::vector<UIAnimation*> listScreen();
    static std::vector<UIAnimation*> listPopup();
    static bool IsScreenShowing(UIAnimation::NavigationType type);
    static bool IsPopupShowing(UIAnimation::NavigationType type);

    // On the manager; nothing (an empty handle) without one.
    static engine::Coroutine StartRoutine(engine::Routine routine);
    static void StopRoutine(const engine::Coroutine& routine);

    // Hides every registered popup, then every registered screen, then calls actionOnDone.
    static void ResetAllUIAnimaion(const std::function<void()>& actionOnDone = nullptr);

    // What Escape does while this element is the top shown one. A popup without one hides;
    // a screen without one keeps showing (the back key never quits by itself).
    static void SetBackAction(UIAnimation& element, BackAction action);
    // Runs the back action of the top shown popup, or else the top shown screen. False when
    // nothing took it (none shown, or the top screen has no back action).
    static bool Back();

    static float ScaleRatioFor(float ratio);
    float scaleRatio() const { return ScaleRatioFor(screenRatio); }
    static Orientation OrientationOf(DeviceOrientation held);
    bool landscapeSupported() const { return landscapeSupported_; }
    void SupportLandScape(bool toggle);
    void ChangeOrientation(Orientation orientation);

    void OpenUrl(const std::string& url);
    static std::string escapeURL(std::string_view url);
    // The mailto address of a feedback mail carrying `data` and the device's details.
    std::string FeedbackUrl(const std::string& data) const;
    void Feedback(const std::string& data);
    void Share();

    // Measures uiRect now: uiScreenRect, screenRatio, the scale of scaleRatioTransform.
    void UpdateUIScreenRect();

    // Back to a process without a manager: registries, measurements and hooks as at start.
    static void ResetProcessState();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    struct Entry {
        engine::ObjectRef<UIAnimation> anim;
        BackAction back;
    };

    static UIAnimation::Hooks Hooks();
    // No manager: empty registries, nothing current, the default animation hooks.
    static void ForgetRegistries();
    static void Register(std::vector<Entry>& list, UIAnimation& anim);
    static Entry* Find(std::vector<Entry>& list, const UIAnimation& anim);
    static std::vector<UIAnimation*> Alive(const std::vector<Entry>& list);
    static bool AnyShowing(const std::vector<Entry>& list, UIAnimation::NavigationType type);
    static Entry* TopShown(std::vector<Entry>& list);
    void CheckOrientation();
    engine::Routine MeasureScreen();
    engine::Routine WatchOrientation();

    // Registries in registration order; shown_ holds them by their last show, latest last.
    static inline std::vector<Entry> screens_;
    static inline std::vector<Entry> popups_;
    static inline std::vector<engine::ObjectRef<UIAnimation>> shown_;
    static inline engine::ObjectRef<UIAnimation> curScreen_;
    static inline engine::ObjectRef<UIAnimation> curPopup_;

    bool landscapeSupported_ = false;
};

std::string_view ToString(UIManager::Orientation orientation);
std::string_view ToString(UIManager::DeviceOrientation orientation);

}  // namespace game
