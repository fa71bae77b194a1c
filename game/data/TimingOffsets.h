// The player's audio and visual offsets, kept in the preferences.
#pragma once

#include <string_view>

namespace game {

// Audio: how late the player hears the music; hits are judged that much earlier on the song
// clock. Visual: how late the player sees the screen; notes are drawn that much ahead.
// Both in milliseconds, clamped to ±kLimitMs; positive means late.
class TimingOffsets {
public:
    static constexpr int kLimitMs = 500;
    static constexpr std::string_view audioKey = "Audio Offset";
    static constexpr std::string_view visualKey = "Visual Offset";

    static int AudioMs();
    static int VisualMs();
    static void SetAudioMs(int ms);
    static void SetVisualMs(int ms);
    static int Clamp(int ms);

private:
    static void Store(std::string_view key, int ms);
};

}  // namespace game
