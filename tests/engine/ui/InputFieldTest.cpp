// Text entry: focus by click, typing and Backspace by whole characters, a limit, and the ways an edit ends.
#include "engine/ui/InputField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::InputField;
using engine::Vector2;
using testing::ElementsAre;
using ui_test::UiTest;

namespace {

// The middle of the 1080x1920 canvas, inside the centred 800x120 box that spans x 140..940 and y
// 900..1020. kElsewhere lies outside that box.
constexpr Vector2 kField{540, 960};
constexpr Vector2 kElsewhere{100, 100};

// Builds a field with its text and placeholder, and journals both events: changes_ gets the text
// after each change, ended_ the text with which each edit closed. Type and Key inject input and
// then step the application once, so their effect can be checked right after the call.
class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        auto& box = AddImage("Feedback", root(), {.sizeDelta = {800, 120}}, Color::white());
        field_ = &box.gameObject().AddComponent<InputField>();
        auto& textRect =
            AddElement("Text", box.transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
        auto& text = textRect.gameObject().AddComponent<engine::Text>();
        auto& hint = AddElement("Placeholder", box.transform()).gameObject().AddComponent<engine::Text>();
        hint.SetText("Tell us more...");
        field_->SetTextComponent(&text);
        field_->SetPlaceholder(&hint);
        field_->onValueChanged().AddListener(this, [this](const std::string& t) { changes_.push_back(t); });
        field_->onEndEdit().AddListener(this, [this](const std::string& t) { ended_.push_back(t); });
        app().Step();
    }

    // Shutting the application down ends a running edit, after these journals are gone.
    ~InputFieldTest() override {
        field_->onValueChanged().RemoveAllListeners();
        field_->onEndEdit().RemoveAllListeners();
    }

    void Type(const std::string& text) {
        input().InjectText(text);
        app().Step();
    }
    // The press and the release arrive within the same step, so a key has to take effect even
    // though it is already up when the step ends.
    void Key(const std::string& key) {
        input().InjectKey(key, true);
        input().InjectKey(key, false);
        app().Step();
    }

    InputField* field_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<std::string> ended_;
};

}  // namespace

TEST_F(InputFieldTest, TypingNeedsFocusAndEditsByWholeCharacters) {
    Type("ignored");
    EXPECT_EQ(field_->text(), "");

    Tap(kField);
    ASSERT_TRUE(field_->isFocused());
    // The last character is two bytes in UTF-8. The string is injected in one piece and counts as
    // one change, not one per character.
    Type("Caf\xC3\xA9");
    EXPECT_EQ(field_->textComponent()->text(), "Caf\xC3\xA9");
    EXPECT_FALSE(field_->placeholder()->enabled());
    Key("Backspace");
    EXPECT_EQ(field_->text(), "Caf");
    // Three of these four presses remove "Caf". The fourth finds the field empty and must not
    // report a change, which is why the journal ends with a single empty string.
    Key("Backspace");
    Key("Backspace");
    Key("Backspace");
    Key("Backspace");
    EXPECT_EQ(field_->text(), "");
    EXPECT_TRUE(field_->placeholder()->enabled());
    EXPECT_THAT(changes_, ElementsAre("Caf\xC3\xA9", "Caf", "Ca", "C", ""));
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    Tap(kField);
    Type("Great game");
    Key("Return");
    EXPECT_FALSE(field_->isFocused());
    Type("!");
    EXPECT_EQ(field_->text(), "Great game");

    // Focusing again keeps the earlier text and typing continues at its end. The "!" typed after
    // Return was dropped, so just one appears in the second journal entry.
    Tap(kField);
    Type("!");
    // There is no release here: the press alone has to end the edit.
    Press(kElsewhere);
    app().Step();
    EXPECT_FALSE(field_->isFocused());
    EXPECT_THAT(ended_, ElementsAre("Great game", "Great game!"));
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
    field_->SetCharacterLimit(3);
    Tap(kField);
    // Four two-byte characters against a limit of three: six of the eight bytes stay. A limit
    // counted in bytes would cut the second character in half.
    Type("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field_->text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
    // Lowering the limit shortens text that is already there, at once and without another key or
    // step.
    field_->SetCharacterLimit(1);
    EXPECT_EQ(field_->text(), "\xC3\xA9");
}

TEST_F(InputFieldTest, ANonInteractableFieldCannotBeFocused) {
    field_->SetInteractable(false);
    Tap(kField);
    EXPECT_FALSE(field_->isFocused());
    field_->SetInteractable(true);
    Tap(kField);
    // Deactivating the focused object ends the edit immediately, with no step in between. The
    // single entry in ended_ also shows that the second tap did start an edit and that the first,
    // refused one did not.
    field_->gameObject().SetActive(false);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ended_.size(), 1u);
}
