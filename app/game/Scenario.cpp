// Parsing of scenarios, strict so that a typo stops the run before it starts.
#include "app/game/Scenario.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/AsciiCase.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Keys as the window names them; a scenario may write them in any case.
constexpr std::array<std::string_view, 16> kNamedKeys = {"Escape", "Return", "Space", "Tab", "Backspace", "Delete",
                                                         "Left", "Right", "Up", "Down", "Home", "End",
                                                         "PageUp", "PageDown", "Insert", "Pause"};

// Returns the canonical spelling whatever case was given, so "pageup" becomes "PageUp" and "a"
// becomes "A". Named keys are tried first, then a single letter or digit, then function keys;
// nullopt means the key is unknown.
std::optional<std::string> KeyName(const std::string& given) {
    const std::string lower = engine::ToLowerAscii(given);
    for (const std::string_view name : kNamedKeys)
        if (engine::ToLowerAscii(std::string(name)) == lower) return std::string(name);
    if (given.size() == 1 && std::isalnum(static_cast<unsigned char>(given[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(given[0]))));
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        const std::string digits = lower.substr(1);
        // The digit check must come before std::stoi, which would throw on "fx". "f12" gives
        // "F12", while "f0", "f01" and "f13" are refused.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits[0] != '0' && std::stoi(digits) <= 12)
            return "F" + digits;
    }
    return std::nullopt;
}

std::optional<std::int64_t> Milliseconds(const std::string& word) {
    // Twelve digits at most keep std::stoll well inside 64 bits, and allowing digits alone rules
    // out signs and fractions.
    if (word.empty() || word.size() > 12 || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoll(word);
}

// "+N" or "-N" followed by m, h or d: minutes, hours or days.
std::optional<engine::TimeSpan> Shift(const std::string& word) {
    // Three to nine characters leave room for a sign, one to seven digits and the unit. For "-30m"
    // the digits are "30", the amount is -30 and the result is minus thirty minutes.
    if (word.size() < 3 || word.size() > 9 || (word[0] != '+' && word[0] != '-')) return std::nullopt;
    const std::string digits = word.substr(1, word.size() - 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const double amount = (word[0] == '-' ? -1.0 : 1.0) * std::stod(digits);
    switch (word.back()) {
        case 'm': return engine::TimeSpan::FromMinutes(amount);
        case 'h': return engine::TimeSpan::FromHours(amount);
        case 'd': return engine::TimeSpan::FromDays(amount);
        default: return std::nullopt;
    }
}

// A whole number of pixels.
std::optional<float> Pixel(const std::string& word) {
    // Six digits stay below 2^24, so every accepted pixel converts to float exactly.
    if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return static_cast<float>(std::stoi(word));
}

// The words joined by single blanks.
std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

}  // namespace

// Reads one step a line and checks its arguments before storing it, so a mistake anywhere in the
// text throws ScenarioError and no scenario comes back. Script files are loaded here as well,
// which makes a broken script an error of the scenario line that names it.
Scenario Scenario::Parse(const std::string& text, const std::string& label, const fs::path& folder) {
    Scenario scenario;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The cut is made before the words are split, so no argument can contain '#', not even a
        // button's label.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        // This always throws. The branches below rely on that: once past their checks they
        // dereference optionals and index words without testing again.
        const auto fail = [&](const std::string& why) {
            throw ScenarioError(label + ":" + std::to_string(number) + ": " + why);
        };
        const std::string& name = words[0];
        const std::size_t count = words.size() - 1;
        Step step;
        step.line = number;
        if (name == "wait") {
            const auto ms = count == 1 ? Milliseconds(words[1]) : std::nullopt;
            if (!ms) fail("wait takes MS");
            step.kind = Kind::Wait;
            step.ms = *ms;
        } else if (name == "until") {
            // With a count other than 2 the default stands in, so "until NAME" waits up to 30000
            // ms. The count check on the next line then refuses a missing name or surplus words,
            // before words[1] is read.
            const auto ms = count == 2 ? Milliseconds(words[2]) : std::optional<std::int64_t>(kDefaultUntilMs);
            if (count < 1 || count > 2 || !ms) fail("until takes NAME [MS]");
            step.kind = Kind::Until;
            step.text = words[1];
            step.ms = *ms;
        } else if (name == "click") {
            // The first "near" after the step name splits the arguments. "click Play near Song
            // Two" stops at index 2, giving the text "Play" and the near label "Song Two". Without
            // a "near" the index ends at words.size() and the whole rest is the button's text.
            std::size_t near = 1;
            while (near < words.size() && words[near] != "near") ++near;
            // An index of 1 means there is no button text, either because "near" came first or
            // because nothing followed "click". The second test catches a "near" with no label
            // after it.
            if (near == 1 || near + 1 == words.size()) fail("click takes TEXT [near TEXT2]");
            step.kind = Kind::Click;
            step.text = Joined(words, 1, near);
            step.near = near < words.size() ? Joined(words, near + 1, words.size()) : "";
        } else if (name == "key") {
            const auto key = count == 1 ? KeyName(words[1]) : std::nullopt;
            // The count is checked first because the next message quotes words[1], which need not
            // exist.
            if (count != 1) fail("key takes NAME");
            if (!key) fail("key does not know \"" + words[1] + "\" (Escape, Return, Space, Left, A, F1, ...)");
            step.kind = Kind::Key;
            step.text = *key;
        } else if (name == "play") {
            const std::string mode = count >= 1 ? words[1] : "";
            step.kind = Kind::Play;
            if (mode == "autoplay" && count == 1) {
                step.play = PlayMode::Autoplay;
            } else if (mode == "idle" && count == 1) {
                step.play = PlayMode::Idle;
            } else if (mode == "script" && count == 2) {
                step.play = PlayMode::Script;
                // A relative path is joined to the scenario's folder, so the scenario can be run
                // from any working directory.
                const fs::path file = fs::path(words[2]).is_absolute() ? fs::path(words[2]) : folder / words[2];
                try {
                    step.script = ReplayScript::Load(file);
                } catch (const std::runtime_error& error) {
                    // Puts the scenario's file and line in front of the script's own message, so
                    // the error shows both places.
                    fail(error.what());
                }
            } else {
                fail("play takes autoplay, idle or script FILE");
            }
        } else if (name == "advert") {
            const auto fill = count == 1 ? sdk::ParseAdFill(words[1]) : std::nullopt;
            if (!fill) fail("advert takes fill, nofill or fail");
            step.kind = Kind::Advert;
            step.fill = *fill;
        } else if (name == "shot") {
            if (count != 1) fail("shot takes FILE");
            step.kind = Kind::Shot;
            step.text = words[1];
        } else if (name == "date") {
            const auto shift = count == 1 ? Shift(words[1]) : std::nullopt;
            if (!shift) fail("date takes +N or -N followed by m, h or d (date +1d, date -30m)");
            step.kind = Kind::Date;
            step.shift = *shift;
        } else if (name == "focus") {
            if (count != 1 || (words[1] != "off" && words[1] != "on")) fail("focus takes off or on");
            step.kind = Kind::Focus;
            step.focused = words[1] == "on";
        } else if (name == "pointer") {
            const std::string act = count >= 1 ? words[1] : "";
            step.kind = Kind::Pointer;
            if (act == "up" && count == 1) {
                step.pointer = PointerAct::Up;
            } else {
                // The count is tested before words[2] and words[3] are touched; any other count
                // leaves both coordinates empty and ends in the error below.
                const auto x = count == 3 ? Pixel(words[2]) : std::nullopt;
                const auto y = count == 3 ? Pixel(words[3]) : std::nullopt;
                if ((act != "down" && act != "move") || !x || !y) fail("pointer takes down X Y, move X Y or up");
                step.pointer = act == "down" ? PointerAct::Down : PointerAct::Move;
                step.point = {*x, *y};
            }
        } else if (name == "dump") {
            if (count != 0) fail("dump takes nothing");
            step.kind = Kind::Dump;
        } else {
            fail("unknown step \"" + name + "\" (wait, until, click, key, play, advert, shot, dump, date, focus, pointer)");
        }
        scenario.steps_.push_back(std::move(step));
    }
    return scenario;
}

Scenario Scenario::Load(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScenarioError("cannot read the scenario " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Passing the parent folder is what makes script paths relative to the scenario. The file is
    // read in binary, so Windows line ends leave a '\r' on each line, which the splitting into
    // words drops as whitespace.
    return Parse(text.str(), file.string(), file.parent_path());
}

}  // namespace game
