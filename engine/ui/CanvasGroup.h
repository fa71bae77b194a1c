// Opacity and input switches for a whole branch of the UI: alpha multiplies down, input can be turned off.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Only an enabled group on an active object counts. Groups above multiply in unless
// ignoreParentGroups is set; then this group starts afresh.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    // False: buttons and other controls below do not react, though they still catch the pointer.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // False: the pointer passes through every element below to whatever lies beneath.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the groups on the object and above it allow, taken together.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Folds this group into what the groups above gave.
    Effect Apply(const Effect& above) const;
    // The groups over an object, found by walking up.
    static Effect EffectOn(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
