// The whole game on the headless host: from the splash to the menu, a song from it and back, the coins kept.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Display.h"
#include "game/core/EventDispatcher.h"
#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/screenflow/GameUIManager.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/SceneNames.h"
#include "game/screens/main/UICoinCounter.h"
#include "game/screens/main/UIMainScreen.h"
#include "game/screens/result/UIGameOver.h"
#include "game/ui/PopupMes.h"
#include "tests/game/support/AdsState.h"
#include "tests/game/support/AudioState.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/LocalizationState.h"
#include "tests/game/support/ScreenFlowState.h"
#include "tests/game/support/UiState.h"
#include "tests/support/TempDir.h"

namespace {

using game::GameState;
using game::GameStateManager;
using game::UIAnimStatus;

// Plays the game as a player would, from boot to menu to song and back, by stepping a host whose
// clock is manual and invoking the buttons' click handlers. Start builds a host on clean static
// state, Until steps frames until a condition holds, and the tests then read the game's
// singletons. The data folder belongs to the fixture and not to the host, so a second Start within
// a test acts as a relaunch that finds the earlier save. The static state gathered here has to be
// forgotten between hosts, after the old one is gone.
void ForgetWholeGame() {
    testing_support::ForgetScreenFlowState();
    testing_support::ForgetUiState();
    testing_support::ForgetAdsState();
    testing_support::ForgetAudioState();
    testing_support::ForgetLocalizationState();
}

template <class T>
T* Find() {
    return engine::Object::FindObjectOfType<T>();
}

// What a player can press: shown and usable.
bool Clickable(const engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

// The PLAY button of the first card whose song is unlocked, as the player sees the list.
engine::Button* FirstUnlockedPlay() {
    if (!game::UIMainScreen::Instance) return nullptr;
    for (const auto& item : game::UIMainScreen::Instance->songItems) {
        // A card can be missing, hidden or without a song; the null checks come before the uses
        // they guard.
        if (!item || !item->gameObject().activeInHierarchy() || !item->_currentDatum || !item->_currentDatum->isUnlocked) continue;
        if (Clickable(item->buttonPlay.get())) return item->buttonPlay.get();
    }
    // Null when there is no menu or no unlocked card that can be pressed.
    return nullptr;
}

class WholeGame : public ::testing::Test {
    // Declared first, so it is built before the other members and destroyed after all of them.
    testing_support::ForgottenState<ForgetWholeGame> forgotten_;

protected:
    WholeGame() {
        // The members are already built when this body runs, so data_ has its path.
        engine::AppPaths::SetDataFolder(data_.path());
        engine::Preferences::Reset();
        // A device that already exists is used as it is and stays with its owner; audio_ is then
        // null.
        if (!engine::AudioDevice::current()) audio_ = std::make_unique<engine::AudioDevice>(engine::AudioDeviceMode::Loopback);
    }
    ~WholeGame() override {
        // The host goes first, while its data folder is still set. Left to the members' reverse
        // order, data_ would be destroyed before host_.
        host_.reset();
        // A static flag that tests switch on; it would otherwise carry over into the next test.
        game::DataManager::isAutoPlay = false;
        engine::Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    game::GameHost& Start() {
        // The old host is destroyed before the static state is forgotten, and the new one is built
        // only after that. A reference returned by an earlier Start is dangling from here on.
        host_.reset();
        ForgetWholeGame();
        host_ = std::make_unique<game::GameHost>(game::GameHost::ClockKind::Manual, game::GameHost::Content::WholeGame);
        // Set anew with each host, so it never points into the previous one.
        display_ = ShotFolder() ? &host_->EnableDisplay(engine::DisplayKind::Headless) : nullptr;
        // Mixes a sixtieth of a second of sound per frame. The device is looked up each time, so a
        // frame without one is simply skipped.
        host_->app().AddFrameHook(engine::FramePhase::Render, [] {
            if (engine::AudioDevice* device = engine::AudioDevice::current()) device->Render(engine::AudioDevice::kFrequency / 60);
        });
        return *host_;
    }

    // Frames until `done`, paced in wall-clock time while songs decode on workers.
    bool Until(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline and the quit check. One that already holds
        // costs no frame, and a wait for hasQuit itself succeeds instead of being cut short.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || host_->app().hasQuit()) return false;
            host_->Step();
            // The chart is built on a worker within seconds of game time: frames then keep real pace.
            const bool preparing = game::Song::instance && !game::Song::InitSongDone;
            // 16667 microseconds is one frame at 60 per second. Elsewhere the short sleep lets
            // frames run far faster than real time while still giving the workers a turn.
            std::this_thread::sleep_for(preparing ? std::chrono::microseconds(16667) : std::chrono::microseconds(200));
        }
        return true;
    }

    static bool OnTheMenu() {
        const auto* menu = game::UIMainScreen::Instance;
        // The state alone is not enough: the idle scene must be loaded and the menu fully shown
        // before its buttons are worth pressing.
        const engine::Scene* idle = engine::SceneManager::current().GetSceneByName(game::scenes::kIdle);
        return GameStateManager::CurrentState() == GameState::Idle && idle && idle->isLoaded() && menu &&
               menu->Status() == UIAnimStatus::IsShow;
    }

    // Also used for the way back from a song, since it only waits and starts nothing.
    bool BootToTheMenu() { return Until(&OnTheMenu, std::chrono::seconds(60)); }

    // Pictures for a person to look at, only when WHOLE_GAME_SHOTS names a folder.
    static const char* ShotFolder() { return std::getenv("WHOLE_GAME_SHOTS"); }
    void Shot(const std::string& name) {
        // display_ is set only when ShotFolder gave a name, so the path is never built from null.
        if (display_) display_->SaveScreenshot(std::filesystem::path(ShotFolder()) / name);
    }

    std::unique_ptr<game::GameHost> host_;
    engine::Display* display_ = nullptr;
    const testing_support::TempDir data_;

private:
    std::unique_ptr<engine::AudioDevice> audio_;
};

TEST_F(WholeGame, BootsFromTheSplashToTheMenuWithItsBackdrop) {
    game::GameHost& host = Start();
    ASSERT_TRUE(BootToTheMenu());
    engine::SceneManager& scenes = host.app().sceneManager();
    EXPECT_EQ(scenes.GetSceneByName(game::scenes::kSplash), nullptr);
    EXPECT_EQ(scenes.GetSceneByName(game::scenes::kBattle), nullptr);
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_NE(game::GameUIManager::instance, nullptr);
    EXPECT_NE(FirstUnlockedPlay(), nullptr);
    const auto* counter = Find<game::UICoinCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->gameObject().activeInHierarchy());
    EXPECT_EQ(counter->txtCoin->text(), std::to_string(game::CoinManager::totalCoin()));
    // No frame is stepped between the change and the check, so the label has to follow the setter
    // at once.
    game::CoinManager::set_totalCoin(game::CoinManager::totalCoin() + 25);
    EXPECT_EQ(counter->txtCoin->text(), std::to_string(game::CoinManager::totalCoin()));
}

// The battle scene brings a message box of its own only when none exists; a second one would
// take over and leave the menu without any once the battle unloads.
TEST_F(WholeGame, TheQuitQuestionOnTheMenuStillOpensAfterASongAndYesQuits) {
    game::GameHost& host = Start();
    ASSERT_TRUE(BootToTheMenu());
    game::DataManager::isAutoPlay = true;
    FirstUnlockedPlay()->onClick().Invoke();
    // The prompt to tap is the first point at which the battle is ready; reaching it includes
    // preparing the song, hence the long limit.
    ASSERT_TRUE(Until([] { return game::UI_Ingame::instance && game::UI_Ingame::instance->uiAnimTapToPlay &&
                                  game::UI_Ingame::instance->uiAnimTapToPlay->Status() == UIAnimStatus::IsShow; },
                      std::chrono::seconds(120)));
    // Leaves from the prompt without playing a note: loading and unloading the battle is what
    // matters here.
    game::GameStateManager::Idle();
    ASSERT_TRUE(BootToTheMenu());

    game::UIMainScreen::Instance->AskToQuit();
    ASSERT_NE(game::PopupMes::instance, nullptr);
    ASSERT_TRUE(Until([] { return game::PopupMes::Status() == UIAnimStatus::IsShow; }, std::chrono::seconds(10)));
    game::PopupMes::instance->confirmButton->onClick().Invoke();
    EXPECT_TRUE(Until([&] { return host.app().hasQuit(); }, std::chrono::seconds(10)));
}

TEST_F(WholeGame, AWonSongFromTheMenuCreditsItsCoinsAndTheSaveKeepsThem) {
    Start();
    ASSERT_TRUE(BootToTheMenu());
    Shot("menu.png");
    const std::int32_t coinsBefore = game::CoinManager::totalCoin();
    // No input is sent during the song, so the notes hit below come from auto play.
    game::DataManager::isAutoPlay = true;
    engine::Button* play = FirstUnlockedPlay();
    ASSERT_NE(play, nullptr);
    play->onClick().Invoke();

    ASSERT_TRUE(Until([] { return game::UI_Ingame::instance && game::UI_Ingame::instance->uiAnimTapToPlay &&
                                  game::UI_Ingame::instance->uiAnimTapToPlay->Status() == UIAnimStatus::IsShow; },
                      std::chrono::seconds(120)));
    EXPECT_EQ(host_->app().sceneManager().GetSceneByName(game::scenes::kIdle), nullptr);
    EXPECT_NE(host_->app().sceneManager().GetSceneByName(game::scenes::kBattle), nullptr);
    game::UI_Ingame::instance->OnTapToPlay();
    // Some notes must be hit before the song is ended, or there would be no coins to compare.
    ASSERT_TRUE(Until([] { return game::Song::instance && game::Song::instance->playerOneStats.hitNotes >= 3; }, std::chrono::seconds(60)));
    Shot("battle.png");
    // The debug key O: the song ends at once as won, paying for the notes hit so far.
    game::PostEvent(*game::Song::instance, game::EventID::OnGameForceOver, true);
    ASSERT_TRUE(Until([] { return GameStateManager::CurrentState() == GameState::Complete; }, std::chrono::seconds(30)));
    game::UIGameOver* result = game::UIGameOver::instance;
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(Until([&] { return result->anim->Status() == UIAnimStatus::IsShow; }, std::chrono::seconds(10)));
    // Kept for the comparison after the relaunch.
    const std::int32_t wins = game::DataManager::UserData()->TotalWin();
    EXPECT_GE(wins, 1);

    // CLAIM pays the song's coins; HOME comes with the next songs after it.
    ASSERT_TRUE(Until([&] { return Clickable(result->noScaleButton.get()); }, std::chrono::seconds(30)));
    Shot("result.png");
    result->noScaleButton->onClick().Invoke();
    ASSERT_TRUE(Until([&] { return Clickable(result->winbackButton.get()); }, std::chrono::seconds(30)));
    // Checked before HOME is pressed, so the payment is tied to the claim and not to the return to
    // the menu.
    EXPECT_GT(game::CoinManager::totalCoin(), coinsBefore);
    result->winbackButton->onClick().Invoke();
    ASSERT_TRUE(BootToTheMenu());
    EXPECT_EQ(host_->app().sceneManager().GetSceneByName(game::scenes::kBattle), nullptr);
    const std::int32_t coinsAfter = game::CoinManager::totalCoin();
    EXPECT_GT(coinsAfter, coinsBefore);

    // Quit writes the save. Start then forgets the static state, so the coins and wins read
    // afterwards must have come from the data folder.
    host_->Quit();
    Start();
    ASSERT_TRUE(BootToTheMenu());
    EXPECT_EQ(game::CoinManager::totalCoin(), coinsAfter);
    EXPECT_EQ(game::DataManager::UserData()->TotalWin(), wins);
}

}  // namespace
