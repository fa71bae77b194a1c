// The main screen in each of the twelve languages: every label is drawn without a missing-glyph
// box and fits its rectangle; the result screen's and popup's translated labels fit theirs. The
// daily calendar, the shop, the settings, the message box and the battle's panels are opened in
// each language and every label on them is checked the same way.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
#include "game/gameplay/Song.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/localization/LocalizedManager.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/GameHost.h"
#include "game/screens/daily/PopupDailyLogin.h"
#include "game/screens/main/UIMainScreen.h"
#include "game/screens/popups/PopupSettings.h"
#include "game/screens/shop/PopupCharacter.h"
#include "game/ui/PopupMes.h"
#include "tests/game/support/AdsState.h"
#include "tests/game/support/AudioState.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/LocalizationState.h"
#include "tests/game/support/ScreenFlowState.h"
#include "tests/game/support/UiState.h"
#include "tests/support/TempDir.h"

namespace {

using game::LocalizedManager;

// Passed to ForgottenState as its reset. It gathers five resets because these tests run the whole
// game, menu and battle included.
void ForgetWholeGame() {
    testing_support::ForgetScreenFlowState();
    testing_support::ForgetUiState();
    testing_support::ForgetAdsState();
    testing_support::ForgetAudioState();
    testing_support::ForgetLocalizationState();
}

// Words joined while they fit the width, as the label wraps them.
std::string Wrapped(engine::RenderBackend& backend, const engine::Text& label, const std::string& text, int size, float width) {
    // A label that overflows sideways never wraps, so its text is measured as it stands.
    if (label.horizontalOverflow() == engine::Text::HorizontalWrapMode::Overflow) return text;
    std::string out;
    std::string line;
    // The last word ends at the text's size, which moves start one past it and ends the loop. For
    // "a b", of size 3, start goes 0, 2, 4.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A word that opens a line is taken even if it is too wide. It is not broken, so the
        // measured box comes out wider than the label and Fault reports it.
        if (line.empty() || backend.MeasureText(label.font(), size, candidate).x <= width) {
            line = candidate;
        } else {
            // The full line is closed and the word that did not fit opens the next: with room for
            // "one two" only, "one two three" becomes "one two" over "three".
            out += line + "\n";
            line = word;
        }
    }
    // The last line is still pending when the loop ends.
    return out + line;
}

// Runs the whole game on a headless display and measures its labels with the fonts it draws with.
// The tests boot to the menu, switch the language, open a panel, wait with Shown until it is fully
// open, and hand its root to ExpectShownLabelsFit, which asks Fault about each label. Fault
// returns an empty string for a good label and a description otherwise, so a failed comparison
// prints the reason.
class LanguageScreens : public ::testing::Test {
    testing_support::ForgottenState<ForgetWholeGame> forgotten_;

protected:
    LanguageScreens() {
        engine::AppPaths::SetDataFolder(data_.path());
        engine::Preferences::Reset();
        if (!engine::AudioDevice::current()) audio_ = std::make_unique<engine::AudioDevice>(engine::AudioDeviceMode::Loopback);
        // Whatever the desktop says, the menu starts in English.
        LocalizedManager::systemLanguage = [] { return std::string("C"); };
        // Built after the data folder, the audio device and the language source are set, so the
        // game starts with them in place.
        host_ = std::make_unique<game::GameHost>(game::GameHost::ClockKind::Manual, game::GameHost::Content::WholeGame);
        display_ = &host_->EnableDisplay(engine::DisplayKind::Headless);
    }
    // The host is dropped before the folder is reset, so its last writes still go to the temporary
    // one.
    ~LanguageScreens() override {
        host_.reset();
        engine::Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    // Frames until `done`, at real pace while a song decodes on a worker.
    bool Until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        // The limit is real time, not frames, because the waits may depend on a worker that the
        // manual clock does not drive.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host_->Step();
            // While a song is being prepared each step sleeps 16,667 microseconds, one frame at 60
            // a second; otherwise 200 microseconds keep the wait short.
            const bool preparing = game::Song::instance && !game::Song::InitSongDone;
            std::this_thread::sleep_for(preparing ? std::chrono::microseconds(16667) : std::chrono::microseconds(200));
        }
        return true;
    }

    // The menu shown, with the splash gone from over it.
    bool BootToTheMenu() {
        // A missing flow or splash counts as not gone yet, so the wait goes on until both exist
        // and the splash is hidden.
        const auto splashGone = [] {
            const game::GameUIManager* flow = game::GameUIManager::instance;
            return flow && flow->splashScreen && flow->splashScreen->Status() == game::UIAnimStatus::IsHide;
        };
        return Until(
            [&] {
                // The menu instance is tested before its status is read, as it is null until the
                // menu has been made.
                return game::GameStateManager::CurrentState() == game::GameState::Idle && game::UIMainScreen::Instance &&
                       game::UIMainScreen::Instance->Status() == game::UIAnimStatus::IsShow && splashGone();
            },
            std::chrono::seconds(60));
    }

    bool Shown(const game::UIAnimation* anim) {
        // A null animation never satisfies the condition: the wait runs out after 30 seconds and
        // returns false.
        return Until([anim] { return anim && anim->Status() == game::UIAnimStatus::IsShow; });
    }
    bool Hidden(const game::UIAnimation* anim) {
        return Until([anim] { return anim && anim->Status() == game::UIAnimStatus::IsHide; });
    }

    void Shot(const std::string& name, const std::string& code) {
        // Pictures are saved only when the variable names a folder. Shot("shop", "en") writes
        // shop-en.png there.
        if (const char* shots = std::getenv("LANGUAGE_SHOTS"))
            display_->SaveScreenshot(std::filesystem::path(shots) / (name + "-" + code + ".png"));
    }

    // Every label shown under `root` fits with its glyphs, and every translated one shows the
    // current language's text.
    void ExpectShownLabelsFit(const engine::GameObject& root, const std::string& code) {
        int checked = 0;
        // Without the argument that includes inactive objects, only the labels on show are
        // visited.
        for (const engine::Text* label : root.GetComponentsInChildren<engine::Text>()) {
            EXPECT_EQ(Fault(*label, label->text()), "") << code;
            ++checked;
        }
        // A root with no visible label would otherwise pass without a single check.
        EXPECT_GT(checked, 0) << root.name() << " " << code;
        for (const game::UILocalizedText* localized : root.GetComponentsInChildren<game::UILocalizedText>()) {
            if (!localized->label) continue;
            // Catches a label that fits but kept the text of the language before.
            EXPECT_EQ(localized->label->text(), localized->Text()) << root.name() << " " << code;
        }
    }

    // What is wrong with a text in a label: glyphs without a font, or text past its rectangle.
    std::string Fault(const engine::Text& label, const std::string& text) {
        const engine::Canvas* canvas = label.canvas();
        // A label outside a canvas has no scale to measure at, and an empty text cannot fail; both
        // count as good.
        if (!canvas || text.empty()) return {};
        engine::RenderBackend& backend = display_->backend();
        const float scale = canvas->scaleFactor();
        // Measured at the size drawn on screen: font size 40 on a canvas scaled by 0.5 is measured
        // at 20 pixels.
        const int size = static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * scale));
        const engine::Rect rect = label.rectTransform().rect();
        const std::string where = label.gameObject().name() + " (" + text + ")";
        // Missing glyphs are reported before the size is looked at, since a box measured without
        // them says little about the fit.
        if (!backend.fonts().MissingGlyphs(label.font(), size, text).empty()) return where + ": missing glyphs";
        // The rectangle is in canvas units and the measured box in pixels: 300 units at scale 0.5
        // are 150 pixels, so a box up to 151 wide passes.
        const float width = rect.width * scale;
        const engine::Vector2 box = backend.MeasureText(label.font(), size, Wrapped(backend, label, text, size, width));
        // A pixel of rounding either way.
        if (box.x > width + 1.0f || box.y > rect.height * scale + 1.0f)
            return where + ": " + std::to_string(box.x) + "x" + std::to_string(box.y) + " in " +
                   std::to_string(width) + "x" + std::to_string(rect.height * scale);
        return {};
    }

    // Declared before the host, so the folder is removed only after the host is gone.
    const testing_support::TempDir data_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<game::GameHost> host_;
    // Owned by host_, so it is valid only as long as the host lives.
    engine::Display* display_ = nullptr;
};

TEST_F(LanguageScreens, EveryLabelOfEveryLanguageHasItsGlyphsAndFits) {
    ASSERT_TRUE(BootToTheMenu());
    for (const auto& language : LocalizedManager::languages()) {
        LocalizedManager::SetLocalized(language.code);
        // Two frames let the labels take the new language before they are read.
        host_->Step(2);
        ASSERT_EQ(LocalizedManager::stringCode, language.code);
        ASSERT_EQ(LocalizedManager::currentName->text(), language.name);
        Shot("main", language.code);

        int checked = 0;
        for (const engine::Text* label : engine::Object::FindObjectsOfType<engine::Text>()) {
            const engine::Canvas* canvas = label->canvas();
            // Other canvases are skipped, so the count below speaks for the main screen alone.
            if (!canvas || canvas->gameObject().name() != "MainScreenCanvas") continue;
            EXPECT_EQ(Fault(*label, label->text()), "") << language.code;
            ++checked;
        }
        EXPECT_GT(checked, 10) << language.code;
        // The translated labels of the screens not shown now, result and popups among them, with
        // the text they get once shown.
        for (const game::UILocalizedText* localized : engine::Object::FindObjectsOfType<game::UILocalizedText>(true)) {
            // A translated component may have no label, and then there is nothing to measure.
            if (!localized->label) continue;
            const std::string text = localized->Text();
            // Only an active label must already show its text; a hidden one may still hold an
            // older one, so the text to come is measured in its rectangle.
            if (localized->isActiveAndEnabled()) {
                EXPECT_EQ(localized->label->text(), text) << language.code;
            }
            EXPECT_EQ(Fault(*localized->label, text), "") << language.code;
        }
    }
}

TEST_F(LanguageScreens, TheDailyCalendarTheShopAndTheSettingsOfEveryLanguageFit) {
    ASSERT_TRUE(BootToTheMenu());
    auto* daily = game::PopupDailyLogin::instance;
    auto* shop = game::PopupCharacter::instance;
    auto* settings = engine::Object::FindObjectOfType<game::PopupSettings>();
    ASSERT_TRUE(daily && shop && settings);
    for (const auto& language : LocalizedManager::languages()) {
        // The language changes while the three panels are closed, so each must show the new texts
        // when it opens.
        LocalizedManager::SetLocalized(language.code);

        daily->Show();
        ASSERT_TRUE(Shown(daily->anim.get())) << language.code;
        // Past the delay that offers the plain claim and its message.
        host_->Step(120);
        Shot("daily", language.code);
        ExpectShownLabelsFit(daily->anim->gameObject(), language.code);
        daily->Hide();
        // Each panel is waited out of sight before the next opens, so they do not cover each other
        // in the pictures.
        ASSERT_TRUE(Hidden(daily->anim.get())) << language.code;

        shop->OnShow();
        ASSERT_TRUE(Shown(shop->anim.get())) << language.code;
        Shot("shop", language.code);
        ExpectShownLabelsFit(shop->anim->gameObject(), language.code);
        shop->Hide();
        ASSERT_TRUE(Hidden(shop->anim.get())) << language.code;

        settings->Show();
        ASSERT_TRUE(Shown(settings->anim.get())) << language.code;
        Shot("settings", language.code);
        ExpectShownLabelsFit(settings->anim->gameObject(), language.code);
        settings->Hide();
        ASSERT_TRUE(Hidden(settings->anim.get())) << language.code;
    }
}

// The message box holds each of the questions the game asks in it.
TEST_F(LanguageScreens, TheMessageBoxFitsEveryQuestionOfEveryLanguage) {
    struct Message {
        const char* title;
        const char* message;
        const char* confirm;
        const char* cancel;
    };
    // These are translation keys, not texts. The second question has "no" as its confirm and "yes"
    // as its cancel, so each word is measured on both buttons.
    const Message messages[] = {
        {"quit", "quit_game_question", "yes", "no"},
        {"quit", "quit_song_question", "no", "yes"},
        {"update_title", "update_message", "update", "later"},
    };
    ASSERT_TRUE(BootToTheMenu());
    ASSERT_NE(game::PopupMes::instance, nullptr);
    const game::UIAnimation* box = game::PopupMes::instance->anim.get();
    for (const auto& language : LocalizedManager::languages()) {
        LocalizedManager::SetLocalized(language.code);
        for (const Message& m : messages) {
            // No callbacks are passed, since the box is closed by Hide and no button is pressed.
            game::PopupMes::Show(LocalizedManager::Key(m.title), LocalizedManager::Key(m.message), LocalizedManager::Key(m.confirm),
                                 nullptr, LocalizedManager::Key(m.cancel), nullptr, std::nullopt, true);
            ASSERT_TRUE(Shown(box)) << language.code << " " << m.message;
            Shot(m.message, language.code);
            ExpectShownLabelsFit(game::PopupMes::instance->gameObject(), language.code + " " + m.message);
            game::PopupMes::Hide();
            // The box must be fully hidden before the next question; otherwise Shown could succeed
            // at once on the old one.
            ASSERT_TRUE(Hidden(box)) << language.code;
        }
    }
}

// The battle's tap-to-play panel and HUD as shown, and its pause popup's labels with their texts.
TEST_F(LanguageScreens, TheBattlePanelsOfEveryLanguageFit) {
    ASSERT_TRUE(BootToTheMenu());
    engine::Button* play = nullptr;
    // The last unlocked song with a play button is chosen. The tests in the condition run left to
    // right, so an empty item is never read.
    for (const auto& item : game::UIMainScreen::Instance->songItems)
        if (item && item->_currentDatum && item->_currentDatum->isUnlocked && item->buttonPlay) play = item->buttonPlay.get();
    ASSERT_NE(play, nullptr);
    // The battle is entered through the menu's own button, so the game itself loads and prepares
    // the song.
    play->onClick().Invoke();
    // Looked up anew on each call, because the HUD does not exist until the battle has loaded;
    // until then the answer is null.
    const auto tapToPlay = [] { return game::UI_Ingame::instance ? game::UI_Ingame::instance->uiAnimTapToPlay.get() : nullptr; };
    // The panel is offered only once the song is prepared, and decoding takes real time, hence 120
    // seconds.
    ASSERT_TRUE(Until([&] { return tapToPlay() && tapToPlay()->Status() == game::UIAnimStatus::IsShow; }, std::chrono::seconds(120)));
    const engine::GameObject& hud = game::UI_Ingame::instance->gameObject();
    for (const auto& language : LocalizedManager::languages()) {
        LocalizedManager::SetLocalized(language.code);
        host_->Step(2);
        Shot("battle", language.code);
        ExpectShownLabelsFit(hud, language.code);
        // Passing true adds the inactive objects, which brings in the pause popup without opening
        // it. Its labels are measured with the text they would show.
        for (const game::UILocalizedText* localized : hud.GetComponentsInChildren<game::UILocalizedText>(true)) {
            if (!localized->label) continue;
            EXPECT_EQ(Fault(*localized->label, localized->Text()), "") << language.code;
        }
    }
}

}  // namespace
