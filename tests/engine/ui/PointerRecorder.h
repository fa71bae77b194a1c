// A test component that writes down every pointer event it receives, as "<object>.<event>".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace ui_test {

// One journal can serve several recorders, which keeps the order of events across different
// objects visible. Take hands over the lines and leaves the journal empty, so each check sees just
// what happened since the previous one.
struct PointerJournal {
    std::vector<std::string> lines;
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Implements all five pointer handlers and takes no other action on an event.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    // The journal is borrowed, not owned, and has to outlive the component.
    explicit PointerRecorder(PointerJournal& journal) : journal_(&journal) {}

    void OnPointerDown(engine::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("Click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("Exit"); }

private:
    // The object's name is read when the event arrives: a press on an object called "Card" adds
    // "Card.Down".
    void Write(const std::string& event) { journal_->lines.push_back(name() + "." + event); }

    PointerJournal* journal_;
};

}  // namespace ui_test
