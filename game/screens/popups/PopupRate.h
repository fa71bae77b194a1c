// The rating request, offered after the second and the fourth win; agreeing opens the store page.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/ui/UIAnimation.h"

namespace game {

class PopupRate : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view kIsRatedKey = "isRated";
    static constexpr std::string_view kWinToShowKey = "winToShow";
    static constexpr std::string_view kThanks = "Thanks for you rating!";

    static inline PopupRate* instance = nullptr;
    static inline bool IsShowed = false;

    engine::ObjectRef<UIAnimation> anim;             // scene
    engine::ObjectRef<engine::Button> submitButton;  // scene
    engine::ObjectRef<engine::Button> closeButton;   // scene
    // Settings: the game's store ids.
    std::string androidAppId = "com.rhythmduel.game";
    std::string iphoneAppId = "0000000000";
    Action actionOnRate;
    Action actionOnClose;

    // Read from and written to the preference store on every use.
    static bool IsRated();
    static void SetIsRated(bool rated);
    // The win count of the next offer; -1 for never again.
    static int WinToShow();
    static void SetWinToShow(int wins);

    // Only acts right after a won song (the previous state is Complete).
    static void CheckToShow();
    void Show(Action onRate, Action onHide);
    void Submit();
    void Close();
    void Hide();
    void ForceShowToTest();

    static void ResetProcessState();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    static Action OnRated();
    static Action OnClosed();
    engine::Routine ShowLater();
    void HideThen(Action action);
    void LogChoice(const std::string& eventName) const;

    engine::Coroutine offer_;
};

}  // namespace game
