// The game's entry point: window play of a song, or a headless run that prints its result as JSON.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "app/game/BattleSession.h"

namespace {

int Usage(std::ostream& out, int status) {
    out << "usage: game [--song FOLDER|TITLE] [--difficulty easy|normal|hard]\n"
           "       game --headless [--song FOLDER|TITLE] [--difficulty D] [--autoplay | --input FILE]\n"
           "            [--screenshot MS:FILE]... [--audio-out FILE]\n"
           "--song takes a song folder or a built-in title (Starlight, \"Neon Rush\", \"Midnight Drive\");\n"
           "without it Starlight is played. Keys: arrows or A S W D sing,\n"
           "Space taps to play, Return pauses, Escape quits. Headless runs play on the manual clock\n"
           "at 60 frames per second, silently, and print one JSON object with the result.\n"
           "  --input FILE     replay script, one \"<song-clock ms> <lane 0-3> down|up\" a line\n"
           "  --screenshot     save the frame drawn when the song clock first reaches MS\n"
           "  --audio-out      write everything mixed during the run as a WAV file\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    game::BattleSession::Options options;
    bool headlessOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") return Usage(std::cout, 0);
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--song" && hasValue) {
            options.songFolder = argv[++i];
        } else if (arg == "--difficulty" && hasValue) {
            options.difficulty = argv[++i];
            if (options.difficulty != "easy" && options.difficulty != "normal" && options.difficulty != "hard") return Usage(std::cerr, 2);
        } else if (arg == "--input" && hasValue) {
            try {
                options.input = game::ReplayScript::Load(argv[++i]);
            } catch (const std::exception& error) {
                std::cerr << "game: " << error.what() << '\n';
                return 2;
            }
        } else if (arg == "--screenshot" && hasValue) {
            const std::string value = argv[++i];
            const auto colon = value.find(':');
            try {
                std::size_t used = 0;
                const long long ms = std::stoll(value.substr(0, colon), &used);
                if (colon == std::string::npos || used != colon || ms < 0 || colon + 1 == value.size()) return Usage(std::cerr, 2);
                options.screenshots.emplace_back(ms, value.substr(colon + 1));
            } catch (const std::exception&) {
                return Usage(std::cerr, 2);
            }
            headlessOnly = true;
        } else if (arg == "--audio-out" && hasValue) {
            options.audioOut = argv[++i];
            headlessOnly = true;
        } else {
            return Usage(std::cerr, 2);
        }
    }
    if ((options.input || options.autoplay || headlessOnly) && !options.headless) return Usage(std::cerr, 2);
    if (options.input && options.autoplay) return Usage(std::cerr, 2);
    try {
        return game::BattleSession::Run(options);
    } catch (const std::exception& error) {
        std::cerr << "game: " << error.what() << '\n';
        return 1;
    }
}
