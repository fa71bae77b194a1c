// Millisecond stopwatch on the application's clock, so tests drive it frame by frame.
#include "engine/core/Stopwatch.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/RealClock.h"

namespace engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

double Stopwatch::Now() const {
    if (clock_) return clock_->Now();
    if (Application* app = Application::current()) return app->clock().Now();
    static const RealClock fallback;
    return fallback.Now();
}

void Stopwatch::Start() {
    if (running_) return;
    running_ = true;
    startedAt_ = Now();
}

void Stopwatch::Stop() {
    if (!running_) return;
    accumulated_ += Now() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    accumulated_ = 0.0;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const { return accumulated_ + (running_ ? Now() - startedAt_ : 0.0); }

double Stopwatch::Elapsed() const { return ElapsedSeconds() * 1000.0; }

long long Stopwatch::ElapsedMilliseconds() const {
    // Frame times like 60/60 - 30/60 land a hair under the whole millisecond; don't lose it.
    return static_cast<long long>(std::floor(Elapsed() + 1e-6));
}

}  // namespace engine
