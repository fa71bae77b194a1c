// Sound effects by name: the folder's index, one temporary object per effect, the sound toggle.
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "engine/platform/AppPaths.h"
#include "tests/game/support/AudioState.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/support/TempDir.h"

namespace {

using game::SoundManager;

// Runs the sound manager on real Ogg files in a temporary folder and observes it through the
// objects it creates. The first frame indexes the folder into the static allSounds map and plays
// the intro; after that, each Play by name adds an object that carries one effect. Tests that want
// no intro, or a toggle in place, must arrange it before their first step. Effects are counted by
// object name, so a count stands for the requests still alive.
constexpr int kRate = 22050;

// A packaged folder "Sounds" with 0.5 s tones, a manager that has not started yet.
class SoundManagerTest : public ::testing::Test {
protected:
    // The files are written before the first frame because the index is built at start. The folder
    // set before is remembered, so the destructor can put it back for later tests.
    SoundManagerTest() {
        previousAssets_ = engine::AppPaths::AssetsFolder();
        engine::AppPaths::SetAssetsFolder(assets_.path());
        std::filesystem::create_directories(assets_.path() / "Sounds");
        for (const char* name : {"intro3", "sfx_intro", "sfx_click"}) WriteTone(name);
        manager_ = &engine::GameObject::Create("SoundManager").AddComponent<SoundManager>();
    }
    ~SoundManagerTest() override { engine::AppPaths::SetAssetsFolder(previousAssets_); }

    void WriteTone(const std::string& name) {
        // Half a second at 22050 samples per second, 11025 samples. The name becomes the file name
        // and with it the key in the index.
        std::vector<float> samples(kRate / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.3f * std::sin(2.0f * std::numbers::pi_v<float> * 660.0f * static_cast<float>(i) / kRate);
        const auto ogg = engine::OggEncoder::Encode(engine::AudioClip(name, 1, kRate, samples), 0.0f);
        testing_support::WriteFile(assets_.path() / "Sounds" / (name + ".ogg"), std::string(ogg.begin(), ogg.end()));
    }

    // Lists the live effects of one sound; two overlapping plays give two entries with the same
    // name.
    static std::vector<engine::GameObject*> Effects(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (game::SoundObj* sound : engine::Object::FindObjectsOfType<game::SoundObj>())
            if (sound->gameObject().name() == "TempAudio - " + name) found.push_back(&sound->gameObject());
        return found;
    }

    testing_support::ForgottenState<testing_support::ForgetAudioState> forgotten_;
    // Optionals, so a test can end the device and the application and start new ones within one
    // process. The device comes before the application, which is therefore destroyed first.
    std::optional<engine::AudioDevice> device_{std::in_place, engine::AudioDeviceMode::Loopback};
    std::optional<engine::Application> app_{std::in_place, std::make_unique<engine::ManualClock>()};
    testing_support::TempDir assets_;
    std::filesystem::path previousAssets_;
    SoundManager* manager_ = nullptr;
};

TEST_F(SoundManagerTest, StartIndexesTheFolderAndPlaysTheIntroWarningWithoutAToggle) {
    // Captures from before the first step, where the missing toggle is reported. The warning does
    // not keep the intro from playing.
    engine::LogCapture log;
    app_->Step();
    EXPECT_EQ(SoundManager::allSounds.size(), 3u);
    EXPECT_TRUE(SoundManager::allSounds.contains("intro3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SoundManager]  soundToggle NULL"));
    ASSERT_EQ(Effects("sfx_intro").size(), 1u);
    EXPECT_TRUE(Effects("sfx_intro").front()->GetComponent<game::SoundObj>()->aSource->isPlaying());
}

TEST_F(SoundManagerTest, EachPlayHasItsOwnObjectForTheClipsLength) {
    // Without an intro, nothing but the requested effects is created.
    manager_->soundIntro.clear();
    app_->Step();
    SoundManager::Play("intro3");
    SoundManager::Play("intro3");
    EXPECT_EQ(Effects("intro3").size(), 2u) << "two requests in one frame play twice";
    EXPECT_EQ(Effects("intro3").front()->transform().parent(), &manager_->transform());
    // 20 frames are a third of a second, inside the clip's length; 40 frames are two thirds, past
    // its end.
    app_->Step(20);
    EXPECT_EQ(Effects("intro3").size(), 2u);
    app_->Step(20);
    EXPECT_TRUE(Effects("intro3").empty()) << "gone after the clip's 0.5 s";
}

// Indexing again must keep the very same buffer, not load an equal one. The new file appears only
// after the indexing, so its entry in the map comes from Play itself, before any further frame.
TEST_F(SoundManagerTest, IndexingAgainKeepsTheClipsAndNewNamesAreLoadedOnFirstUse) {
    app_->Step();
    const auto first = SoundManager::allSounds.at("intro3");
    manager_->LoadAllSounds("");
    EXPECT_EQ(SoundManager::allSounds.at("intro3"), first);
    WriteTone("introGo");
    SoundManager::Play("introGo");
    EXPECT_TRUE(SoundManager::allSounds.contains("introGo"));
    EXPECT_EQ(Effects("introGo").size(), 1u);
}

TEST_F(SoundManagerTest, WithTheToggleOffNothingPlaysOrLoads) {
    auto& toggle = engine::GameObject::Create("Toggle").AddComponent<engine::Toggle>();
    toggle.SetIsOn(false);
    // Attached before the first step, so the intro is held back too.
    manager_->soundToggle.Reset(&toggle);
    app_->Step();
    EXPECT_TRUE(Effects("sfx_intro").empty());
    // The file really exists, so its absence from the index is due to the toggle and not to a
    // missing sound.
    WriteTone("introGo");
    SoundManager::Play("introGo");
    EXPECT_FALSE(SoundManager::allSounds.contains("introGo"));
    EXPECT_TRUE(Effects("introGo").empty());
    toggle.SetIsOn(true);
    EXPECT_EQ(Effects("sfx_click").size(), 1u) << "switching on clicks";
}

TEST_F(SoundManagerTest, UnknownNamesAndFoldersAreReported) {
    manager_->soundIntro.clear();
    app_->Step();
    // Created after the first step to leave out the messages of the start.
    engine::LogCapture log;
    // The second name would lead to an existing file if it were followed as a path; it is reported
    // as unknown all the same.
    for (const char* name : {"missing", "../Sounds/intro3"}) {
        SoundManager::Play(name);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("There is no sound file with the name [") + name + "]"))
            << name;
    }
    EXPECT_TRUE(Effects("missing").empty());
    manager_->LoadAllSounds("Nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[LoadAllSounds] Nowhere is not correct!?"));
}

TEST_F(SoundManagerTest, ALaterRunOfTheProcessIndexesTheFolderAfresh) {
    app_->Step();
    // Keeps the old buffer alive, so a new one cannot get the same address and the inequality
    // below is meaningful.
    const auto earlier = SoundManager::allSounds.at("intro3");
    // The application goes before the device, and the new device is there before the new
    // application. From here on manager_ is stale and must not be used.
    app_.reset();
    device_.reset();
    device_.emplace(engine::AudioDeviceMode::Loopback);
    app_.emplace(std::make_unique<engine::ManualClock>());
    engine::GameObject::Create("SoundManager").AddComponent<SoundManager>().soundIntro.clear();
    app_->Step();
    ASSERT_TRUE(SoundManager::allSounds.contains("intro3"));
    EXPECT_NE(SoundManager::allSounds.at("intro3"), earlier);
    // The clip must belong to the device now running, not to the one that was reset.
    EXPECT_TRUE(engine::AudioDevice::IsAlive(SoundManager::allSounds.at("intro3")->generation()));
}

}  // namespace
