// The content loader: brings up the play scene for a chosen song and waits for the conductor.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "game/data/DataManager.h"

namespace game {

// A component of the main scene. A failed preparation (a song without an id, a play scene that
// does not load, a song that never becomes ready, an exception) returns to the menu with an
// error toast.
class LoadGameContent : public engine::Component {
public:
    using Scene = DataManager::SceneEntry;
    // Returns a whole number in [0, count).
    using RandomRange = std::function<int(int count)>;

    static constexpr std::string_view kFailureToast = "Something is wrong. Please try it later!";
    static constexpr std::string_view kInterstitialPlacement = "inter_ingame_screen";
    // Game seconds allowed for the play scene's callback.
    static constexpr double kWaitLimitSeconds = 3.0;
    // Wall-clock time allowed for the chart to be built once the audio is loaded: generous, as a
    // slow machine builds a dense chart slowly; tests shorten it.
    static inline std::chrono::milliseconds chartWaitLimit{20000};
    static constexpr std::array<std::string_view, 3> tips{
        "[TIP] Sneaky Sneaky!!!", "[TIP] Be careful, you're mine!!!", "[TIP] Impostor is coming!!!"};

    static inline LoadGameContent* instance = nullptr;

    static std::string randomTip(const RandomRange& draw = UniformRange);

    // Runs DoPrepairDataToPlay on the instance, stopping a preparation still under way.
    static void PrepairDataToPlay(Scene scene);
    engine::Routine DoPrepairDataToPlay(Scene scene);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Fail();
    static int UniformRange(int count);

    engine::Coroutine preparing_;
};

}  // namespace game
