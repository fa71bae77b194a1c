// The UI manager: registry and hooks of the UI animations, measurements, links and back routing.
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Keeps track of the UI animations and of the rectangle they live in. UIAnimation reaches the
// manager through the hooks installed in Awake: each play registers the element in a static list,
// and shown_ keeps the order of shows that Back follows. Start launches the first measurement and
// the orientation watch, and LateUpdate then compares the rectangle every frame and tells
// subscribers about changes. The registries and measurements are static, so the static functions
// work without a manager, and what a destroyed manager leaves behind has to be cleared explicitly.
constexpr int kMeasureRepeats = 1000;

// The limit is on the squared distance, so 1e-10 means 0.00001 units. The tolerance keeps rounding
// noise from counting as a resize in every LateUpdate.
bool SameRect(const UIManager::UIScreenRect& a, const UIManager::UIScreenRect& b) {
    const auto far = [](engine::Vector2 x, engine::Vector2 y) {
        const engine::Vector2 d = x - y;
        return d.x * d.x + d.y * d.y >= 1e-10f;
    };
    return !far(a.size, b.size) && !far(a.position, b.position);
}

UIManager::UIScreenRect Measure(const engine::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    return {{r.width, r.height}, rect.anchoredPosition()};
}

}  // namespace

void UIManager::Awake() {
    instance = this;
    landscapeSupported_ = false;
    engine::Time::SetTargetFrameRate(60);
    UIAnimation::hooks = Hooks();
}

void UIManager::OnDestroy() {
    // A newer manager may have replaced this one; clearing here would then wipe the registries and
    // hooks it is using.
    if (instance != this) return;
    // The registries and hooks point into this manager's scene; they go with it.
    ForgetRegistries();
}

// Subscribers, measurements, orientation and shareUrl are kept here and outlive the manager;
// ResetProcessState is what resets those as well.
void UIManager::ForgetRegistries() {
    instance = nullptr;
    screens_.clear();
    popups_.clear();
    shown_.clear();
    curScreen_.Reset();
    curPopup_.Reset();
    UIAnimation::hooks = UIAnimation::DefaultHooks();
}

void UIManager::ResetProcessState() {
    ForgetRegistries();
    shareUrl = "https://play.google.com/store/apps";
    startAnchoredPosition2D = {};
    OnSizeChanged.Clear();
    OnOrientationChanged.Clear();
    firstPass = true;
    uiScreenRect.reset();
    screenRatio = 1.78f;
    currentOrientation = Orientation::Unknown;
}

// Covers each object reference the manager holds as a member. A new scene reference has to be
// added here too.
void UIManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(uiContainer);
    map.Remap(uiRect);
    for (auto& text : versionBuildTexts) map.Remap(text);
    for (auto& object : androidList) map.Remap(object);
    for (auto& object : iOSList) map.Remap(object);
    for (auto& object : scaleRatioTransform) map.Remap(object);
}

// Starts from the defaults and replaces only what needs the registries or the manager. The lambdas
// capture nothing and read static state, so they hold no pointer to a particular manager.
UIAnimation::Hooks UIManager::Hooks() {
    UIAnimation::Hooks hooks = UIAnimation::DefaultHooks();
    hooks.startPosition = [] { return startAnchoredPosition2D; };
    hooks.startRoutine = [](engine::Routine routine) { return StartRoutine(std::move(routine)); };
    hooks.isScreenShowing = [](UIAnimation::NavigationType type) { return IsScreenShowing(type); };
    hooks.isPopupShowing = [](UIAnimation::NavigationType type) { return IsPopupShowing(type); };
    hooks.registerScreen = [](UIAnimation& anim) {
        Register(screens_, anim);
        SetCurScreen(&anim);
    };
    hooks.registerPopup = [](UIAnimation& anim) {
        Register(popups_, anim);
        SetCurPopup(&anim);
    };
    // Slides, fades and sounds are the defaults: tweens in unscaled time on the running manager.
    return hooks;
}

engine::Coroutine UIManager::StartRoutine(engine::Routine routine) {
    if (!instance) return {};
    return instance->StartCoroutine(std::move(routine));
}

void UIManager::StopRoutine(const engine::Coroutine& routine) {
    if (instance) instance->StopCoroutine(routine);
}

void UIManager::Register(std::vector<Entry>& list, UIAnimation& anim) {
    // An element already listed keeps its entry, and with it the back action set earlier.
    if (!Find(list, anim)) list.push_back({engine::ObjectRef<UIAnimation>(&anim), nullptr});
    // Registration happens on every play; a show puts the element on top for the back key.
    if (anim.Status() != UIAnimStatus::IsAnimationShow) return;
    // Removing the old position before appending keeps an element in the list once: with A, B
    // shown, another show of A gives B, A. References to destroyed elements are dropped on the
    // same pass.
    std::erase_if(shown_, [&anim](const engine::ObjectRef<UIAnimation>& ref) { return !ref || ref.get() == &anim; });
    shown_.emplace_back(&anim);
}

// The pointer leads into the vector, so it is good only until the list next grows or is cleared.
UIManager::Entry* UIManager::Find(std::vector<Entry>& list, const UIAnimation& anim) {
    for (Entry& entry : list)
        if (entry.anim && entry.anim.get() == &anim) return &entry;
    return nullptr;
}

// Destroyed elements are skipped but their entries stay in the list. The result is a separate
// vector, so a caller can loop over it while plays register more elements.
std::vector<UIAnimation*> UIManager::Alive(const std::vector<Entry>& list) {
    std::vector<UIAnimation*> alive;
    for (const Entry& entry : list)
        if (entry.anim) alive.push_back(entry.anim.get());
    return alive;
}

std::vector<UIAnimation*> UIManager::listScreen() { return Alive(screens_); }
std::vector<UIAnimation*> UIManager::listPopup() { return Alive(popups_); }

UIAnimation* UIManager::CurScreen() { return curScreen_.get(); }
UIAnimation* UIManager::CurPopup() { return curPopup_.get(); }

void UIManager::SetCurScreen(UIAnimation* screen) {
    if (curScreen_.get() != screen) curScreen_.Reset(screen);
}

void UIManager::SetCurPopup(UIAnimation* popup) {
    if (curPopup_.get() != popup) curPopup_.Reset(popup);
}

bool UIManager::AnyShowing(const std::vector<Entry>& list, UIAnimation::NavigationType type) {
    return std::any_of(list.begin(), list.end(), [type](const Entry& entry) {
        // Counts only elements whose show animation is still playing; one that has finished has
        // the status IsShow and does not match. TopShown tests for exactly that other status.
        return entry.anim && entry.anim->Navigation() == type && entry.anim->Status() == UIAnimStatus::IsAnimationShow;
    });
}

bool UIManager::IsScreenShowing(UIAnimation::NavigationType type) { return AnyShowing(screens_, type); }
bool UIManager::IsPopupShowing(UIAnimation::NavigationType type) { return AnyShowing(popups_, type); }

void UIManager::ResetAllUIAnimaion(const std::function<void()>& actionOnDone) {
    for (UIAnimation* popup : listPopup()) popup->Hide();
    for (UIAnimation* screen : listScreen()) screen->Hide();
    // Runs in the same call, right after the last Hide, with no wait here for hide animations to
    // finish.
    if (actionOnDone) actionOnDone();
}

// May be called before the element has ever played: the entry made here is the one Register finds
// later. A second call replaces the first action. Whatever is not a Popup is filed with the
// screens.
void UIManager::SetBackAction(UIAnimation& element, BackAction action) {
    std::vector<Entry>& list = element.Navigation() == UIAnimation::NavigationType::Popup ? popups_ : screens_;
    if (Entry* entry = Find(list, element)) {
        entry->back = std::move(action);
        return;
    }
    list.push_back({engine::ObjectRef<UIAnimation>(&element), std::move(action)});
}

// shown_ mixes screens and popups, and Find picks out those belonging to the given list. With
// screen A, popup P and screen B shown in that order, the popups give P and the screens give B.
// Destroyed elements and those still animating or hidden are passed over.
UIManager::Entry* UIManager::TopShown(std::vector<Entry>& list) {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (!*it || (*it)->Status() != UIAnimStatus::IsShow) continue;
        if (Entry* entry = Find(list, **it)) return entry;
    }
    return nullptr;
}

bool UIManager::Back() {
    // Popups come first even when a screen was shown after them.
    if (Entry* popup = TopShown(popups_)) {
        if (popup->back) {
            popup->back();
        } else {
            popup->anim->Hide();
        }
        return true;
    }
    // Only the top screen is asked. If it has no back action, the screens beneath it are not
    // tried.
    if (Entry* screen = TopShown(screens_); screen && screen->back) {
        screen->back();
        return true;
    }
    engine::Log::Info("[UIManager] Back: nothing to go back from");
    return false;
}

void UIManager::Update() {
    if (engine::Input::backKeyDown()) Back();
}

engine::RectTransform& UIManager::UIContainer() {
    // Without a container set in the scene, the manager's own rectangle takes its place.
    return uiContainer ? *uiContainer : engine::RectTransform::Of(gameObject());
}

std::string UIManager::appVerstionDetail() const {
    return "ver " + appVersion + " build " + std::to_string(bundleVersion);
}

std::string UIManager::UrlAndroid() const { return androidStoreHost + "/store/apps/details?id=" + appIdDROI; }

std::string UIManager::UrlIOS() const { return iOSStoreHost + "/app/id" + appIdIOS; }

std::string UIManager::screenshotFileName() const {
    std::string name;
    // "Rhythm Duel" becomes "rhythm_duel.png". The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    for (const char c : productName)
        name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + ".png";
}

// Each list names the objects to switch off on its platform. On Desktop both lists stay as they
// are and shareUrl keeps its value. Store hosts, ids and version are read here, so they must be
// set before Start.
void UIManager::Start() {
    if (platform == Platform::Android) {
        for (auto& object : androidList)
            if (object) object->SetActive(false);
        shareUrl = UrlAndroid();
    } else if (platform == Platform::IOS) {
        for (auto& object : iOSList)
            if (object) object->SetActive(false);
        shareUrl = UrlIOS();
    }
    for (auto& label : versionBuildTexts)
        if (label) label->SetText(appVerstionDetail());
    StartCoroutine(MeasureScreen());
    StartCoroutine(WatchOrientation());
}

engine::Routine UIManager::MeasureScreen() {
    // firstPass is static and cleared after the first measurement, so a later manager skips this
    // until ResetProcessState sets it again. LateUpdate picks up changes in either case.
    for (int i = 0; firstPass && i < kMeasureRepeats; ++i) {
        co_await engine::Wait::EndOfFrame();
        UpdateUIScreenRect();
        firstPass = false;
    }
}

engine::Routine UIManager::WatchOrientation() {
    if (currentOrientation != Orientation::Unknown)
        engine::Log::Info("DeviceOrientation_" + std::string(ToString(currentOrientation)));
    // Without a deviceOrientation callback the orientation stays Unknown until the rectangle has
    // been measured, hence one try per frame, up to 1000. With a callback the first try settles
    // it, as OrientationOf does not return Unknown.
    for (int i = 0; currentOrientation == Orientation::Unknown && i < kMeasureRepeats; ++i) {
        CheckOrientation();
        co_await engine::Wait::NextFrame();
    }
}

void UIManager::UpdateUIScreenRect() {
    if (!uiRect) return;
    uiScreenRect = Measure(*uiRect);
    // Height over width, so 1080 x 1920 gives about 1.778 and a scale of 1. A rectangle with no
    // width yet keeps the previous ratio instead of dividing by zero.
    if (uiScreenRect->size.x > 0) screenRatio = uiScreenRect->size.y / uiScreenRect->size.x;
    const float scale = scaleRatio();
    for (auto& object : scaleRatioTransform)
        if (object) object->transform().SetLocalScale({scale, scale, scale});
}

void UIManager::LateUpdate() {
    if (!uiRect) return;
    // No measurement yet counts as a change. So does a shift of position alone, not just a new
    // size.
    if (uiScreenRect && SameRect(*uiScreenRect, Measure(*uiRect))) return;
    UpdateUIScreenRect();
    CheckOrientation();
    // Comes last so that subscribers find the new rectangle, ratio, object scales and orientation
    // in place.
    OnSizeChanged.Invoke();
}

// The first limit that fits wins, so the order must stay ascending. A 1536 x 2048 rectangle has
// ratio 1.33 and gets 1.12; any landscape or square one is at most 1 and gets 1.22. Above 2.06 the
// scale is 1 again.
float UIManager::ScaleRatioFor(float r) {
    if (r <= 1.0f) return 1.22f;
    if (r <= 1.34f) return 1.12f;
    if (r <= 1.67f) return 1.02f;
    if (r <= 1.78f) return 1.0f;
    if (r <= 2.0f) return 0.96f;
    if (r <= 2.06f) return 0.95f;
    return 1.0f;
}

UIManager::Orientation UIManager::OrientationOf(DeviceOrientation held) {
    switch (held) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown:
            return Orientation::Portrait;
        default:
            // Landscape either way, and a device lying flat or in no known state, is landscape.
            return Orientation::Landscape;
    }
}

// The device callback takes precedence over the rectangle. Without either source the orientation
// is left alone, and a square rectangle counts as landscape.
void UIManager::CheckOrientation() {
    if (deviceOrientation) {
        ChangeOrientation(OrientationOf(deviceOrientation()));
        return;
    }
    if (!uiScreenRect) return;
    ChangeOrientation(uiScreenRect->size.y > uiScreenRect->size.x ? Orientation::Portrait : Orientation::Landscape);
}

void UIManager::ChangeOrientation(Orientation orientation) {
    engine::Log::Info("OnOrientationChanged: " + std::string(ToString(currentOrientation)) + " " +
                      std::string(ToString(orientation)));
    if (orientation == currentOrientation) return;
    // Stored before the call, so subscribers read the new value, and one that reports the same
    // orientation again returns early instead of looping.
    currentOrientation = orientation;
    OnOrientationChanged.Invoke(orientation);
}

void UIManager::SupportLandScape(bool toggle) {
    landscapeSupported_ = toggle;
    CheckOrientation();
    // Used only for the notice. Without a callback it is derived from currentOrientation, where
    // LandscapeLeft stands for anything that is not Portrait.
    const DeviceOrientation held = deviceOrientation ? deviceOrientation()
                                   : currentOrientation == Orientation::Portrait ? DeviceOrientation::Portrait
                                                                                 : DeviceOrientation::LandscapeLeft;
    UIToast::ShowNotice("Support LandScape: " + std::string(ToString(held)));
}

void UIManager::OpenUrl(const std::string& url) {
    try {
        // Thrown inside the try so that a missing opener ends in the same log line as a failed
        // one. Callers get no result, only the log entry.
        if (!openUrl) throw std::runtime_error("no way to open addresses on this platform");
        openUrl(url);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("Unable to open URL: ") + failure.what());
    }
}

// Works byte by byte, so a UTF-8 character outside ASCII becomes several codes: the two bytes C3
// A9 turn into "%C3%A9".
std::string UIManager::escapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else {
            // A blank is "%20", never "+", so mail programs show it as a blank.
            char code[4];
            // Writes a percent sign, two hex digits and the terminator, which fills the four chars
            // exactly. The unsigned byte matters: a negative char would print as more than two
            // digits.
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        }
    }
    return escaped;
}

// Subject and body are escaped whole, line breaks included, so nothing in data can end the body
// early. The email and emailCC settings go in as they stand.
std::string UIManager::FeedbackUrl(const std::string& data) const {
    const std::string subject = escapeURL("Feedback from " + productName);
    const std::string body = escapeURL(
        "Please enter your message here\n\n\n\n\n" + data + "!!! Please DO NOT modify this: \n" + appVerstionDetail() +
        "\nDevice Model: " + device.model + "\nSystem Memory: " + std::to_string(device.systemMemoryMb) +
        "\nGraphics Memory: " + std::to_string(device.graphicsMemoryMb) + "\nGraphics Name: " + device.graphicsName +
        "\nGraphics Vendor: " + device.graphicsVendor + "\nGraphics Version: " + device.graphicsVersion);
    std::string address = "mailto:" + email;
    // The first query key needs "?" and later ones "&", so the subject's separator depends on
    // whether a copy address comes before it.
    address += emailCC.empty() ? "?subject=" : "?cc=" + emailCC + "&subject=";
    return address + subject + "&body=" + body;
}

void UIManager::Feedback(const std::string& data) { OpenUrl(FeedbackUrl(data)); }

void UIManager::Share() { engine::Log::Info("No sharing set up for this platform."); }

// The views point at string literals and stay valid for the whole run. The return after the switch
// covers values cast from outside the enum.
std::string_view ToString(UIManager::Orientation orientation) {
    switch (orientation) {
        case UIManager::Orientation::Landscape:
            return "Landscape";
        case UIManager::Orientation::Portrait:
            return "Portrait";
        case UIManager::Orientation::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

std::string_view ToString(UIManager::DeviceOrientation orientation) {
    switch (orientation) {
        case UIManager::DeviceOrientation::Unknown:
            return "Unknown";
        case UIManager::DeviceOrientation::Portrait:
            return "Portrait";
        case UIManager::DeviceOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case UIManager::DeviceOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case UIManager::DeviceOrientation::LandscapeRight:
            return "LandscapeRight";
        case UIManager::DeviceOrientation::FaceUp:
            return "FaceUp";
        case UIManager::DeviceOrientation::FaceDown:
            return "FaceDown";
    }
    return "Unknown";
}

}  // namespace game
