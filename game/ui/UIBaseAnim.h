// A panel that moves or fades itself in and out, frame by frame, in game time.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

// A new Show or Hide stops the one still running, so two never move the panel at once. Build
// the panel active: it takes its begin state (hidden by default) when created.
class UIBaseAnim : public engine::Component {
public:
    enum class BeginStats : std::int32_t { Hide = 0, Show = 1 };
    enum class UIAnimType : std::int32_t { None = 0, Move = 1, Fade = 2 };
    enum class Direction : std::int32_t { Up = 0, Left = 1, Right = 2, Down = 3 };

    // Found when created: the nearest rectangle and opacity group on the object or above it.
    engine::RectTransform* parent = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* group = nullptr;
    BeginStats beginStats = BeginStats::Hide;
    UIAnimType showType = UIAnimType::None;
    Direction moveInDirection = Direction::Up;
    float showDelay = 0.0f;
    float showDuration = 0.25f;
    UIAnimType hideType = UIAnimType::None;
    // Not used: a panel leaves the way it came in.
    Direction moveOutDirection = Direction::Up;
    float hideDelay = 0.0f;
    float hideDuration = 0.175f;
    engine::Vector2 startPos{};
    engine::Vector2 endPos{};

    void Show();
    void Hide();
    void SetBeginStats();

protected:
    void Awake() override;

private:
    engine::Routine DoShow();
    engine::Routine DoHide();
    engine::Routine DoMove(float delay, float duration);
    engine::Vector2 Size() const;
    void SetGroupAlpha(float alpha);
    void Run(engine::Routine routine);

    engine::Coroutine running_;
};

}  // namespace game
