// Per-run coin and score counters, and the saved play statistics kept up to date on every state change.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/platform/DateTime.h"
#include "game/flow/GameState.h"

#include <any>
#include <cstdint>

namespace game {

// A component of the main scene. The counters are process-wide; the statistics of the
// player record and of the current song change only while a manager listens to the
// states and the progress is loaded.
class GameStatisticsManager : public engine::Component {
public:
    // Coins earned by the song being played or just finished, paid out by the result screen.
    static inline std::int32_t cashEarn = 0;
    static inline std::int32_t gemEarn = 0;
    static inline engine::SubscriberList<int> OnScoreChanged;
    static inline engine::SubscriberList<int> OnPerfectChanged;
    // When the current song started playing.
    static inline engine::DateTime TimePlayInGameStart;

    static std::int32_t Score() { return score; }
    // A different value is told to OnScoreChanged.
    static void set_Score(std::int32_t value);
    static std::int32_t Perfect() { return perfect; }
    // A different value is told to OnPerfectChanged.
    static void set_Perfect(std::int32_t value);
    // Whole seconds since TimePlayInGameStart.
    static std::int64_t TimePlayInGameEnd();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChanged(GameState current, GameState last, const std::any& data);

    static inline std::int32_t score = -1;
    static inline std::int32_t perfect = -1;
};

}  // namespace game
