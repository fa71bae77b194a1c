// The feedback form offered to a player who declines to rate: the typed text goes to analytics.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/ui/UIAnimation.h"

namespace game {

class PopupFeedback : public engine::Component {
public:
    static constexpr std::string_view kThanks = "Thank you for taking out the time!";

    static inline PopupFeedback* instance = nullptr;

    engine::ObjectRef<UIAnimation> anim;                     // scene
    // Cleared whenever the form is enabled.
    engine::ObjectRef<engine::InputField> contentFeedback;   // scene
    engine::ObjectRef<engine::Button> submitFeedbackButton;  // scene
    engine::ObjectRef<engine::Button> closeButton;           // scene, optional
    std::string platform = "android";

    // `star` above 0 is sent with the text.
    static void ShowFeedback(int star);
    void Feedback(int star);
    void Hide();

    static void ResetProcessState() { instance = nullptr; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
