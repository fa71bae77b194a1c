// Small song folders for the tests of the player's own songs: a real OGG, a real chart.
#pragma once

#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A quarter of a second of tone, so each test encodes in a blink.
inline std::string ToneOgg() {
    static const std::string bytes = [] {
        std::vector<float> samples(11025);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
        const auto encoded = engine::OggEncoder::Encode(engine::AudioClip("tone", 1, 44100, std::move(samples)), 0.1f);
        return std::string(encoded.begin(), encoded.end());
    }();
    return bytes;
}

inline std::string Chart(const std::string& player, const std::string& opponent) {
    return R"({"song": {"song": "Tune", "bpm": 120, "player1": ")" + player + R"(", "player2": ")" + opponent +
           R"(", "notes": [{"mustHitSection": true, "sectionNotes": [[1000, 1, 0]]}]}})";
}

// "<songs>/<folder>/<Title>_Inst.ogg" and the normal chart "<title>.json".
inline void WriteSongFolder(const std::filesystem::path& songs, const std::string& folder, const std::string& title,
                            const std::string& player = "bf", const std::string& opponent = "volt") {
    std::filesystem::create_directories(songs / folder);
    WriteFile(songs / folder / (title + "_Inst.ogg"), ToneOgg());
    std::string lower = title;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    WriteFile(songs / folder / (lower + ".json"), Chart(player, opponent));
}

}  // namespace testing_support
