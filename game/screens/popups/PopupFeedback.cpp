// Shows the form, sends the typed text straight to the analytics service and thanks the player.
#include "game/screens/popups/PopupFeedback.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "game/services/AnalyticsGateway.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"

namespace game {

// Keeps the live form in a static instance so that ShowFeedback can be called without a reference
// to it. ShowFeedback opens the form and wires the submit button to Feedback with the given star;
// Feedback sends the text and hides the form. An empty text just closes it, with no event and no
// thanks.
void PopupFeedback::Awake() { instance = this; }

void PopupFeedback::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PopupFeedback::OnEnable() {
    if (contentFeedback) contentFeedback->SetTextWithoutNotify("");
}

void PopupFeedback::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(contentFeedback);
    map.Remap(submitFeedbackButton);
    map.Remap(closeButton);
}

void PopupFeedback::Start() {
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Hide(); });
}

void PopupFeedback::ShowFeedback(int star) {
    PopupFeedback* form = instance;
    if (!form || !form->anim) return;
    // OnEnable clears the field too, but only when the form becomes enabled; this covers one that
    // already is.
    if (form->contentFeedback) form->contentFeedback->SetTextWithoutNotify("");
    const engine::ObjectRef<PopupFeedback> self(form);
    form->anim->Show(nullptr, [self, star] {
        if (!self || !self->submitFeedbackButton) return;
        engine::Button& submit = *self->submitFeedbackButton;
        submit.SetInteractable(true);
        // Drops the listener of an earlier showing, which would otherwise send the text again with
        // its own star value.
        submit.onClick().RemoveAllListeners();
        submit.onClick().AddListener(self.get(), [self, star] {
            if (self) self->Feedback(star);
        });
    }, true);
}

void PopupFeedback::Feedback(int star) {
    // Blocks a second submit of the same text; the callback in ShowFeedback makes the button
    // usable again.
    if (submitFeedbackButton) submitFeedbackButton->SetInteractable(false);
    const std::string text = contentFeedback ? contentFeedback->text() : std::string();
    if (text.empty()) {
        Hide();
        return;
    }
    std::vector<AnalyticsParameter> parameters{
        {"appBundleID", UIManager::instance ? UIManager::instance->appIdDROI : std::string()},
        {"platform", platform},
        {"content", text}};
    // A star of 0, as PopupRate passes after a refusal, leaves the parameter out.
    if (star > 0) parameters.push_back({"star", std::to_string(star)});
    AnalyticsGateway::SendEventDirectly("feedback", parameters);
    if (anim) anim->Hide([] { UIToast::ShowLoading(std::string(kThanks), 3.0f); });
}

void PopupFeedback::Hide() {
    if (anim && anim->Status() == UIAnimStatus::IsShow) anim->Hide();
}

}  // namespace game
