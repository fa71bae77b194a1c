// The game's entry point: window play of a song, or a headless run that prints its result as JSON.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/game/BattleSession.h"
#include "app/game/GameWindow.h"
#include "app/game/Scenario.h"
#include "app/game/ScenarioRunner.h"
#include "engine/core/AsciiCase.h"
#include "game/core/LeftoverFiles.h"

namespace {

// Returns the status it was given, so a caller can print the text and leave main in one statement:
// help passes std::cout and 0, Refuse passes std::cerr and 2.
int Usage(std::ostream& out, int status) {
    out << "usage: game [--song FOLDER|TITLE] [--difficulty easy|normal|hard]\n"
           "       game --headless [--song FOLDER|TITLE] [--difficulty D] [--autoplay | --input FILE]\n"
           "            [--screenshot MS:FILE]... [--audio-out FILE]\n"
           "       game --headless --scenario FILE\n"
           "With no arguments the whole game opens in a window, from the splash to the menu. The other\n"
           "forms play one battle: --song takes a song folder or the title of a built-in song (\"Neon\n"
           "Rush\", \"Last Encore\", ...); without it Starlight is played. Keys: arrows or A S W D sing,\n"
           "Space taps to play, Return pauses, Escape quits. Headless runs play on the manual clock\n"
           "at 60 frames per second, silently, and print one JSON object with the result.\n"
           "  --input FILE     replay script, one \"<song-clock ms> <lane 0-3> down|up\" a line (ms may be 5085.5)\n"
           "  --screenshot     save the frame drawn when the song clock first reaches MS\n"
           "  --audio-out      write everything mixed during the run as a WAV file\n"
           "  --scenario FILE  run the whole game from the splash through the steps of FILE, one a line:\n"
           "                   wait MS | until NAME [MS] | click TEXT [near TEXT2] | key NAME |\n"
           "                   play autoplay|idle|script FILE | advert fill|nofill|fail | shot FILE | dump;\n"
           "                   each dump and the end print one JSON line; a failing step exits 1\n";
    return status;
}

// What was wrong first, then the usage.
int Refuse(const std::string& why) {
    // Goes to standard error, so a program reading the JSON result from standard output never
    // meets this text.
    std::cerr << "game: " << why << '\n';
    return Usage(std::cerr, 2);
}

// Why a file cannot be written at `path`, checked before the song runs; none when it can.
std::optional<std::string> UnwritableReason(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    // With an error_code the filesystem calls return false instead of throwing, so a path that
    // does not exist yet passes the first test and goes on to the check of its folder.
    std::error_code error;
    if (fs::is_directory(path, error)) return "cannot write " + path.string() + ": it is a folder";
    // A bare name such as "out.wav" has an empty parent path, which would fail the folder test
    // below, so "." stands in for it.
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::is_directory(folder, error)) return "cannot write " + path.string() + ": there is no folder " + folder.string();
    if (::access(folder.c_str(), W_OK) != 0) return "cannot write " + path.string() + ": the folder " + folder.string() + " is not writable";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    game::BattleSession::Options options;
    // Set by --screenshot and --audio-out. It is judged only after the loop, because --headless
    // may come later on the command line.
    bool headlessOnly = false;
    // Options of a single battle, which a scenario chooses for itself.
    std::optional<std::string> battleOption;
    std::optional<game::Scenario> scenario;
    // A branch that takes a value steps i forward itself, so the value is not read again as an
    // option.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const bool takesValue = arg == "--song" || arg == "--difficulty" || arg == "--input" || arg == "--screenshot" ||
                                arg == "--audio-out" || arg == "--scenario";
        // Only the presence of a next argument is checked, not its form: in "--song --headless"
        // the second word becomes the song.
        if (takesValue && !hasValue) return Refuse(std::string(arg) + " needs a value");
        if (arg == "-h" || arg == "--help") return Usage(std::cout, 0);
        // Keeps the first such option, which the refusal of a mix with --scenario names. An
        // unknown argument lands here too, but is refused further down in the same pass.
        if (arg != "--headless" && arg != "--scenario" && !battleOption) battleOption = std::string(arg);
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--song" && hasValue) {
            options.songFolder = argv[++i];
        } else if (arg == "--difficulty" && hasValue) {
            const std::string given = argv[++i];
            // Lowered before the comparison, so "Hard" is accepted and stored as "hard", while the
            // refusal quotes what was typed.
            options.difficulty = engine::ToLowerAscii(given);
            if (options.difficulty != "easy" && options.difficulty != "normal" && options.difficulty != "hard")
                return Refuse("--difficulty takes easy, normal or hard, not \"" + given + "\"");
        } else if (arg == "--input" && hasValue) {
            try {
                // A script that fails to load ends with status 2, like other command line errors;
                // failures once the game runs give 1.
                options.input = game::ReplayScript::Load(argv[++i]);
            } catch (const std::exception& error) {
                std::cerr << "game: " << error.what() << '\n';
                return 2;
            }
        } else if (arg == "--screenshot" && hasValue) {
            const std::string value = argv[++i];
            // The first colon splits the value, so the file name may itself contain colons.
            const auto colon = value.find(':');
            const std::string malformed = "--screenshot takes MS:FILE, not \"" + value + "\"";
            try {
                std::size_t used = 0;
                const long long ms = std::stoll(value.substr(0, colon), &used);
                // For "5000:a.png" the colon is at 4 and stoll uses 4 characters, so the time is
                // 5000. "50x0:a.png" uses only 2 and is refused, as are a missing colon, a
                // negative time and an empty file name. Text without a leading number, or a number
                // too large, makes stoll throw and gets the same message.
                if (colon == std::string::npos || used != colon || ms < 0 || colon + 1 == value.size()) return Refuse(malformed);
                // Each --screenshot adds an entry, whereas a repeated --song or --audio-out
                // replaces the earlier value.
                options.screenshots.emplace_back(ms, value.substr(colon + 1));
            } catch (const std::exception&) {
                return Refuse(malformed);
            }
            if (const auto why = UnwritableReason(options.screenshots.back().second)) return Refuse(*why);
            headlessOnly = true;
        } else if (arg == "--audio-out" && hasValue) {
            options.audioOut = argv[++i];
            if (const auto why = UnwritableReason(options.audioOut)) return Refuse(*why);
            headlessOnly = true;
        } else if (arg == "--scenario" && hasValue) {
            try {
                scenario = game::Scenario::Load(argv[++i]);
            } catch (const game::ScenarioError& error) {
                std::cerr << "game: " << error.what() << '\n';
                return 2;
            }
        } else {
            return Refuse("unknown argument \"" + std::string(arg) + "\"");
        }
    }
    // The checks on combinations wait until here because options may come in any order.
    if (scenario && !options.headless) return Refuse("--scenario needs --headless");
    if (scenario && battleOption) return Refuse(*battleOption + " plays a single battle and cannot be used with --scenario");
    if (!options.headless) {
        if (options.autoplay) return Refuse("--autoplay needs --headless");
        if (options.input) return Refuse("--input needs --headless");
        if (headlessOnly) return Refuse("--screenshot and --audio-out need --headless");
    }
    if (options.input && options.autoplay) return Refuse("--autoplay and --input cannot be used together");
    try {
        // Comes after every refusal and the help text, so a rejected command line does not reach
        // it.
        game::LeftoverFiles::RemoveStale();
        // No arguments: the whole game, from the splash.
        if (argc == 1) return game::GameWindow::Run();
        // The scenario is moved into a temporary runner that lives until Run returns; Run's 0 or 1
        // becomes the exit status.
        if (scenario) return game::ScenarioRunner(std::move(*scenario)).Run(std::cout);
        return game::BattleSession::Run(options);
    } catch (const std::exception& error) {
        std::cerr << "game: " << error.what() << '\n';
        return 1;
    }
}
