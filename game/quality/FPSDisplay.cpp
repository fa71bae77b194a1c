// Counts the frames in real time and shows the figures as two digits.
#include "game/quality/FPSDisplay.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"

namespace game {

namespace {

// Feeds each frame's duration to the counter in LateUpdate and writes the four resulting figures
// to whichever labels exist. The texts come from a table of a hundred strings built once, so
// showing a figure formats nothing. Start colours the labels by position; with updateColor on,
// each frame then recolours them by threshold.
std::array<std::string, 100> MakeDigits() {
    std::array<std::string, 100> texts;
    for (int i = 0; i < 100; ++i) texts[static_cast<std::size_t>(i)] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    return texts;
}

}  // namespace

const std::string& FPSDisplay::Digits(int fps) {
    static const std::array<std::string, 100> texts = MakeDigits();
    // The table lives as long as the program, so the returned reference stays valid.
    return texts[static_cast<std::size_t>(std::clamp(fps, 0, 99))];
}

// With thresholds 60, 30 and 0, a figure of 45 fails the first and takes the second. A low
// threshold placed first would hide those after it.
engine::Color FPSDisplay::ColorFor(const std::vector<FPSColor>& coloring, int fps) {
    for (const FPSColor& entry : coloring)
        if (entry.minimumFPS <= fps) return entry.color;
    return engine::Color::white();
}

void FPSDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(highestFPSLabel);
    map.Remap(averageFPSLabel);
    map.Remap(lowestFPSLabel);
    map.Remap(currentFPSLabel);
}

void FPSDisplay::Start() {
    // Four labels index the first four colours, so a shorter list is left alone.
    if (coloring.size() <= 3) return;
    const std::array<engine::Text*, 4> labels{highestFPSLabel.get(), averageFPSLabel.get(), lowestFPSLabel.get(),
                                              currentFPSLabel.get()};
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetColor(coloring[i].color);
}

void FPSDisplay::LateUpdate() {
    // Unscaled time keeps the figures true when game time is slowed or stopped.
    counter_.Add(engine::Time::unscaledDeltaTime());
    Show(highestFPSLabel.get(), counter_.highest());
    Show(averageFPSLabel.get(), counter_.average());
    Show(lowestFPSLabel.get(), counter_.lowest());
    Show(currentFPSLabel.get(), counter_.current());
}

void FPSDisplay::Show(engine::Text* label, int fps) const {
    if (!label) return;
    label->SetText(Digits(fps));
    // Judged by the unclamped figure: 144 reads "99" but can still meet a threshold of 120.
    if (updateColor) label->SetColor(ColorFor(coloring, fps));
}

}  // namespace game
