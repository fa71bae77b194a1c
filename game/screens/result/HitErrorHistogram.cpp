/*
 * Turns a list of hit errors into bars, labels and, where the summary suggests one, a new audio
 * offset. Awake measures the advice row, Show draws the summary and stores the suggestion in
 * offered_, and ApplyClick writes it to TimingOffsets. ShowApply keeps the button and the width of
 * the advice in step with the offer.
 */
#include "game/screens/result/HitErrorHistogram.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/TimingOffsets.h"
#include "game/gameplay/HitErrorSummary.h"
#include "game/localization/UILocalizedText.h"

namespace game {

std::string HitErrorHistogram::SignedMs(int ms) { return (ms > 0 ? "+" : "") + std::to_string(ms); }

// Reads the scene's layout before ShowApply starts moving the label. Without an apply button, both
// rows stay the label's own place.
void HitErrorHistogram::Awake() {
    if (applyButton) applyButton->onClick().AddListener(this, [this] { ApplyClick(); });
    if (!txtAdvice) return;
    const engine::RectTransform& advice = engine::RectTransform::Of(txtAdvice->gameObject());
    besideButton_ = {advice.anchoredPosition(), advice.sizeDelta()};
    wholeRow_ = besideButton_;
    if (!applyButton) return;
    // Both sit on the row's centre line, so the union is horizontal.
    const engine::RectTransform& button = engine::RectTransform::Of(applyButton->gameObject());
    // Each edge is the centre plus or minus half the width. An advice at -100, 400 wide, spans
    // -300 to 100 and a button at 200, 160 wide, spans 120 to 280; the whole row is then 580 wide,
    // centred on -10.
    const float left = std::min(advice.anchoredPosition().x - advice.sizeDelta().x / 2.0f,
                                button.anchoredPosition().x - button.sizeDelta().x / 2.0f);
    const float right = std::max(advice.anchoredPosition().x + advice.sizeDelta().x / 2.0f,
                                 button.anchoredPosition().x + button.sizeDelta().x / 2.0f);
    wholeRow_ = {{(left + right) / 2.0f, advice.anchoredPosition().y}, {right - left, advice.sizeDelta().y}};
}

void HitErrorHistogram::RemapReferences(const engine::CloneMap& map) {
    for (auto& bar : bars) map.Remap(bar);
    for (auto* label : {&txtMean, &txtEarly, &txtLate, &txtAdvice}) map.Remap(*label);
    map.Remap(applyButton);
}

void HitErrorHistogram::Show(std::span<const float> errorsMs) {
    const HitErrorSummary summary(errorsMs);
    const int tallest = summary.tallestBin();
    // Stops at the shorter list, so a scene with fewer or more bars than bins stays within both.
    for (std::size_t i = 0; i < bars.size() && i < summary.bins().size(); ++i) {
        if (!bars[i]) continue;
        const int count = summary.bins()[i];
        const float fill = tallest > 0 ? static_cast<float>(count) / static_cast<float>(tallest) : 0.0f;
        // Bars are relative to the tallest bin: with 20 there, 5 hits fill 0.25, while 1 hit gives
        // 0.05 and is raised to 0.06. An empty bin stays at 0.
        bars[i]->SetFillAmount(count > 0 ? std::max(fill, kLeastFill) : 0.0f);
    }
    const std::string mean = SignedMs(static_cast<int>(std::lround(summary.meanMs())));
    if (txtMean) {
        UILocalizedText::Show(*txtMean, "timing_mean", "MEAN {0} ms", {mean});
        // With no hit there is no mean, rather than a mean of 0.
        txtMean->gameObject().SetActive(summary.count() > 0);
    }
    if (txtEarly) UILocalizedText::Show(*txtEarly, "timing_early", "EARLY {0}", {std::to_string(summary.early())});
    if (txtLate) UILocalizedText::Show(*txtLate, "timing_late", "LATE {0}", {std::to_string(summary.late())});

    // Worked out from the offset now in force, so the offer is a full new value and not a change
    // to add.
    offered_ = summary.SuggestedAudioMs(TimingOffsets::AudioMs());
    ShowApply(offered_.has_value());
    if (!txtAdvice) return;
    // The order of the cases matters. Without an offer, a mean further from 0 than kCentredMs is
    // taken as the offset being at its limit; only after that does having hits mean they are on
    // the beat.
    if (offered_ && summary.meanMs() > 0.0)
        UILocalizedText::Show(*txtAdvice, "timing_advice_late", "You hit late: try audio offset {0} ms",
                              {SignedMs(*offered_)});
    else if (offered_)
        UILocalizedText::Show(*txtAdvice, "timing_advice_early", "You hit early: try audio offset {0} ms",
                              {SignedMs(*offered_)});
    else if (std::fabs(summary.meanMs()) > static_cast<double>(HitErrorSummary::kCentredMs))
        UILocalizedText::Show(*txtAdvice, "timing_offset_limit", "The audio offset is already at its limit");
    else if (summary.count() > 0)
        UILocalizedText::Show(*txtAdvice, "timing_on_beat", "Your hits are right on the beat");
    else
        UILocalizedText::Show(*txtAdvice, "timing_no_hits", "No hits to show");
}

void HitErrorHistogram::ApplyClick() {
    if (!offered_) return;
    // Copied out first, because the text below still needs the value after reset() empties the
    // offer.
    const int applied = *offered_;
    TimingOffsets::SetAudioMs(applied);
    // Makes a further click do nothing until Show finds a new offer.
    offered_.reset();
    ShowApply(false);
    if (txtAdvice) UILocalizedText::Show(*txtAdvice, "timing_applied", "Audio offset set to {0} ms", {SignedMs(applied)});
}

void HitErrorHistogram::ShowApply(bool shown) {
    if (applyButton) applyButton->gameObject().SetActive(shown);
    if (!txtAdvice) return;
    const Row& row = shown ? besideButton_ : wholeRow_;
    engine::RectTransform& advice = engine::RectTransform::Of(txtAdvice->gameObject());
    advice.SetAnchoredPosition(row.position);
    advice.SetSizeDelta(row.size);
}

}  // namespace game
