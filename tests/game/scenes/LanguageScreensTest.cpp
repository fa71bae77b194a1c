// The main screen in each of the twelve languages: every label is drawn without a missing-glyph
// box and fits its rectangle; the result screen's and popup's translated labels fit theirs.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/screenflow/GameUIManager.h"
#include "game/localization/LocalizedManager.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/GameHost.h"
#include "game/screens/main/UIMainScreen.h"
#include "tests/game/support/AdsState.h"
#include "tests/game/support/AudioState.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/LocalizationState.h"
#include "tests/game/support/ScreenFlowState.h"
#include "tests/game/support/UiState.h"
#include "tests/support/TempDir.h"

namespace {

using game::LocalizedManager;

void ForgetWholeGame() {
    testing_support::ForgetScreenFlowState();
    testing_support::ForgetUiState();
    testing_support::ForgetAdsState();
    testing_support::ForgetAudioState();
    testing_support::ForgetLocalizationState();
}

// Words joined while they fit the width, as the label wraps them.
std::string Wrapped(engine::RenderBackend& backend, const engine::Text& label, const std::string& text, int size, float width) {
    if (label.horizontalOverflow() == engine::Text::HorizontalWrapMode::Overflow) return text;
    std::string out;
    std::string line;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (line.empty() || backend.MeasureText(label.font(), size, candidate).x <= width) {
            line = candidate;
        } else {
            out += line + "\n";
            line = word;
        }
    }
    return out + line;
}

class LanguageScreens : public ::testing::Test {
    testing_support::ForgottenState<ForgetWholeGame> forgotten_;

protected:
    LanguageScreens() {
        engine::AppPaths::SetDataFolder(data_.path());
        engine::Preferences::Reset();
        if (!engine::AudioDevice::current()) audio_ = std::make_unique<engine::AudioDevice>(engine::AudioDeviceMode::Loopback);
        // Whatever the desktop says, the menu starts in English.
        LocalizedManager::systemLanguage = [] { return std::string("C"); };
        host_ = std::make_unique<game::GameHost>(game::GameHost::ClockKind::Manual, game::GameHost::Content::WholeGame);
        display_ = &host_->EnableDisplay(engine::DisplayKind::Headless);
    }
    ~LanguageScreens() override {
        host_.reset();
        engine::Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    // The menu shown, with the splash gone from over it.
    bool BootToTheMenu() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto splashGone = [] {
            const game::GameUIManager* flow = game::GameUIManager::instance;
            return flow && flow->splashScreen && flow->splashScreen->Status() == game::UIAnimStatus::IsHide;
        };
        while (!(game::GameStateManager::CurrentState() == game::GameState::Idle && game::UIMainScreen::Instance &&
                 game::UIMainScreen::Instance->Status() == game::UIAnimStatus::IsShow && splashGone())) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host_->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // What is wrong with a text in a label: glyphs without a font, or text past its rectangle.
    std::string Fault(const engine::Text& label, const std::string& text) {
        const engine::Canvas* canvas = label.canvas();
        if (!canvas || text.empty()) return {};
        engine::RenderBackend& backend = display_->backend();
        const float scale = canvas->scaleFactor();
        const int size = static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * scale));
        const engine::Rect rect = label.rectTransform().rect();
        const std::string where = label.gameObject().name() + " (" + text + ")";
        if (!backend.fonts().MissingGlyphs(label.font(), size, text).empty()) return where + ": missing glyphs";
        const float width = rect.width * scale;
        const engine::Vector2 box = backend.MeasureText(label.font(), size, Wrapped(backend, label, text, size, width));
        // A pixel of rounding either way.
        if (box.x > width + 1.0f || box.y > rect.height * scale + 1.0f)
            return where + ": " + std::to_string(box.x) + "x" + std::to_string(box.y) + " in " +
                   std::to_string(width) + "x" + std::to_string(rect.height * scale);
        return {};
    }

    const testing_support::TempDir data_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<game::GameHost> host_;
    engine::Display* display_ = nullptr;
};

TEST_F(LanguageScreens, EveryLabelOfEveryLanguageHasItsGlyphsAndFits) {
    ASSERT_TRUE(BootToTheMenu());
    const char* shots = std::getenv("LANGUAGE_SHOTS");
    for (const auto& language : LocalizedManager::languages()) {
        LocalizedManager::SetLocalized(language.code);
        host_->Step(2);
        ASSERT_EQ(LocalizedManager::stringCode, language.code);
        ASSERT_EQ(LocalizedManager::currentName->text(), language.name);
        if (shots) display_->SaveScreenshot(std::filesystem::path(shots) / ("main-" + language.code + ".png"));

        int checked = 0;
        for (const engine::Text* label : engine::Object::FindObjectsOfType<engine::Text>()) {
            const engine::Canvas* canvas = label->canvas();
            if (!canvas || canvas->gameObject().name() != "MainScreenCanvas") continue;
            EXPECT_EQ(Fault(*label, label->text()), "") << language.code;
            ++checked;
        }
        EXPECT_GT(checked, 10) << language.code;
        // The translated labels of the screens not shown now, result and popups among them, with
        // the text they get once shown.
        for (const game::UILocalizedText* localized : engine::Object::FindObjectsOfType<game::UILocalizedText>(true)) {
            if (!localized->label) continue;
            const std::string text = LocalizedManager::Key(localized->key());
            if (localized->isActiveAndEnabled()) {
                EXPECT_EQ(localized->label->text(), text) << language.code;
            }
            EXPECT_EQ(Fault(*localized->label, text), "") << language.code;
        }
    }
}

}  // namespace
