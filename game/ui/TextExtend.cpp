// Number counts on labels, as tweens keyed by the label.
#include "game/ui/TextExtend.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/ObjectRef.h"
#include "game/ui/TextPattern.h"
#include "game/ui/Tweens.h"

namespace game {

std::string TextExtend::Format(std::string_view format, int value) {
    const std::string number = std::to_string(value);
    return format.empty() ? number : TextPattern::Fill(format, {number});
}

float TextExtend::AutoDuration(float endValue) { return std::clamp(endValue * 0.01f, 0.25f, 1.5f); }

void TextExtend::DOText(engine::Text& uiText, float startValue, float endValue, float timeAnimation, float delayTime,
                        std::string format, std::function<void(int)> onChanged, std::function<void()> onDone) {
    Tweens::Kill(&uiText);
    if (timeAnimation == -1.0f) timeAnimation = AutoDuration(endValue);
    const engine::ObjectRef<engine::Text> label(&uiText);
    auto last = std::make_shared<std::optional<int>>();
    Tweens::Manager()
        .FromTo(
            [label, format, onChanged, last](float value) {
                const int shown = static_cast<int>(std::floor(value));
                if (!label || *last == shown) return;
                *last = shown;
                label->SetText(Format(format, shown));
                if (onChanged) onChanged(shown);
            },
            startValue, endValue, timeAnimation)
        .SetDelay(delayTime)
        .SetTarget(&uiText)
        .OnComplete([label, format, endValue, onDone = std::move(onDone)] {
            if (label) label->SetText(Format(format, static_cast<int>(std::floor(endValue))));
            if (onDone) onDone();
        });
}

}  // namespace game
