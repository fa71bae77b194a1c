// One song played from the command line: in a window, or headless on the manual clock with a JSON result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/ReplayScript.h"

namespace game {

class BattleSession {
public:
    struct Options {
        // A song folder holding "<Title>_Inst.ogg" and its charts, or the title of a built-in song
        // ("Neon Rush"); empty plays the built-in "Starlight".
        std::filesystem::path songFolder;
        std::string difficulty = "normal";
        bool headless = false;
        // Headless only: false leaves the display out altogether (no drawing, no screenshots).
        bool display = true;
        bool autoplay = false;
        std::optional<ReplayScript> input;
        // Song-clock milliseconds and the PNG to save the frame drawn then.
        std::vector<std::pair<std::int64_t, std::filesystem::path>> screenshots;
        std::filesystem::path audioOut;
    };

    // Boots the game and loads the battle on the song; std::runtime_error when it cannot.
    explicit BattleSession(Options options);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    // Headless: steps until the music plays (the song is prepared, offered and tapped);
    // std::runtime_error when the preparation fails or never ends.
    void StartPlaying();
    // Headless: one frame of the running song; false once it has ended or the game was left.
    bool PlayFrame();
    // The game was left (the quit box, or the window closed).
    bool hasQuit() const;
    // Headless: after the end, lets the result settle and writes the audio and late screenshot notes.
    void Finish();
    // The result as printed: {"won", "score", ..., "player": {...}, "opponent": {...}}.
    nlohmann::json Result() const;

    // Headless: the result as one JSON object (and 0), or a message on stderr and 1.
    // Window: plays until the window closes or the song ends.
    static int Run(const Options& options);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace game
