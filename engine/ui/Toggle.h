// An on/off UI control: a click flips it, its check graphic shows when on, listeners hear every change.
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// The check graphic is hidden through its tint's alpha, so the colour it was given stays.
// In a group that does not allow switching off, clicking the toggle that is on leaves it on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    // Listeners added at run time belong to the original; the copy starts with none.
    Toggle(const Toggle& other);

    bool isOn() const { return isOn_; }
    // Tells onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool isOn_ = false;
    ObjectRef<Graphic> graphic_;
    ObjectRef<ToggleGroup> group_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace engine
