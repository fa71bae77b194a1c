// The result's picture of the player's timing: a bar for each bin of hit errors, the mean, the
// early and late counts and, when the hits lean one way, the audio offset that centres them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Scene wiring: one filled image a bin in `bars` (HitErrorSummary::kBins, early to late), the
// labels and the apply button, which shares the advice's row: without it the advice takes
// the whole row.
class HitErrorHistogram : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::Image>> bars;
    engine::ObjectRef<engine::Text> txtMean;
    engine::ObjectRef<engine::Text> txtEarly;
    engine::ObjectRef<engine::Text> txtLate;
    engine::ObjectRef<engine::Text> txtAdvice;
    engine::ObjectRef<engine::Button> applyButton;

    // A bin with any hit is drawn at least this full, so a single hit shows.
    static constexpr float kLeastFill = 0.06f;

    // Draws the errors (ms, positive late) against the audio offset now in force.
    void Show(std::span<const float> errorsMs);
    // Keeps the suggested audio offset for the next songs.
    void ApplyClick();
    // The audio offset offered by the apply button, while it is offered.
    std::optional<int> offered() const { return offered_; }

    // "+12", "-12", "0".
    static std::string SignedMs(int ms);

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowApply(bool shown);

    std::optional<int> offered_;
    struct Row {
        engine::Vector2 position;
        engine::Vector2 size;
    };
    // The advice's place beside the apply button and across the whole row.
    Row besideButton_;
    Row wholeRow_;
};

}  // namespace game
