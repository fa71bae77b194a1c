// Frame time of the running application, readable from anywhere like a global clock.
#pragma once

namespace engine {

class Clock;

// The application owns one Time and steps it at the start of each frame; game code reads it
// through the static accessors, which see the current application (zeros when none runs).
class Time {
public:
    explicit Time(const Clock& clock);

    // Scaled by timeScale and capped by maximumDeltaTime: game time.
    static float deltaTime();
    // Real seconds since the previous frame, uncapped.
    static float unscaledDeltaTime();
    // Game seconds summed over frames; stands still while timeScale is 0.
    static double time();
    // Real seconds from start-up to the start of this frame.
    static double unscaledTime();
    // Real seconds from start-up, read live from the clock (moves within a frame).
    static double realtimeSinceStartup();
    // Frames begun so far; 1 during the first frame.
    static long long frameCount();
    static float timeScale();
    // Negative or NaN scales are refused with a warning; the old scale stays.
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames per second the paced loop aims for; 0 or less runs unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Called once per frame by the application after the clock has stepped.
    void BeginFrame();

private:
    static Time* Current();

    const Clock& clock_;
    double startNow_;
    double lastNow_;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    long long frameCount_ = 0;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    int targetFrameRate_ = 60;
};

}  // namespace engine
