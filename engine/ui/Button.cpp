// A clickable UI control: calls its onClick listeners when pressed and released over it while usable.
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine
