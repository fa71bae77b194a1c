// Millisecond stopwatch on the application's clock, so tests drive it frame by frame.
#pragma once

namespace engine {

class Clock;

class Stopwatch {
public:
    // Reads the current application's clock at every use (a real clock when none runs).
    Stopwatch() = default;
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}

    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    // Whole milliseconds, rounded down.
    long long ElapsedMilliseconds() const;
    // Milliseconds with the fraction.
    double Elapsed() const;

private:
    double Now() const;
    double ElapsedSeconds() const;

    const Clock* clock_ = nullptr;
    bool running_ = false;
    double startedAt_ = 0.0;
    double accumulated_ = 0.0;
};

}  // namespace engine
