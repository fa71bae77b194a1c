// A clickable UI control: calls its onClick listeners when pressed and released over it while usable.
#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    // Listeners added at run time belong to the original; the copy starts with none.
    Button(const Button& other) : Selectable(other), IPointerClickHandler(other) {}

    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
