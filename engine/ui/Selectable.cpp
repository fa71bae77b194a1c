// Base of the UI controls: interactable switch, pointer state and the colour tint of each state.
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Reduces the interactable switch, the enabled state, the canvas groups and two pointer flags to
// one selection state, and tints a target graphic to match. Setters and pointer handlers store
// their change and call UpdateTransition, which asks currentSelectionState for the colour.
// LateUpdate repeats this, so a change that passes through no setter, such as a canvas group
// blocking interaction, still shows.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    // Only an empty reference is filled, so a graphic chosen earlier is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic_); }

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    UpdateTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    UpdateTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateTransition();
}

// The order of the checks decides: Disabled outranks the pointer flags. A press that slides off
// the control shows Normal, and Pressed again on return, because isPointerDown_ holds until
// OnPointerUp.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPointerDown_ = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    UpdateTransition();
}

void Selectable::OnDisable() {
    // Without this, a control disabled under the pointer could come back highlighted or pressed.
    isPointerInside_ = false;
    isPointerDown_ = false;
    if (transition_ == Transition::ColorTint && targetGraphic_) {
        // Set directly, because UpdateTransition chooses by state and would give the disabled
        // colour to a control that is not enabled.
        targetGraphic_->SetTint(colors_.normalColor * colors_.colorMultiplier);
    }
}

void Selectable::UpdateTransition() {
    // Under Transition::None the graphic keeps the tint it last had.
    if (transition_ != Transition::ColorTint || !targetGraphic_) return;
    Color tint = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
        case SelectionState::Normal: break;
    }
    targetGraphic_->SetTint(tint * colors_.colorMultiplier);
}

}  // namespace engine
