// Frame time of the running application, readable from anywhere like a global clock.
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

// The last initializer reads startNow_, so startNow_ must stay declared before lastNow_. The first
// frame's delta is measured from construction.
Time::Time(const Clock& clock) : clock_(clock), startNow_(clock.Now()), lastNow_(startNow_) {}

Time* Time::Current() {
    Application* app = Application::current();
    return app ? &app->time() : nullptr;
}

// The cap comes before the scale: a 0.5 s frame at scale 0.5 is cut to 1/3 s, then gives about
// 0.167 s of game time. A clock that steps back yields a delta of 0.
void Time::BeginFrame() {
    const double now = clock_.Now();
    unscaledDeltaTime_ = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    ++frameCount_;
    deltaTime_ = std::min(unscaledDeltaTime_, static_cast<double>(maximumDeltaTime_)) * timeScale_;
    time_ += deltaTime_;
    // Taken from the start time, not summed, so rounding errors do not build up.
    unscaledTime_ = now - startNow_;
}

float Time::deltaTime() {
    const Time* t = Current();
    return t ? static_cast<float>(t->deltaTime_) : 0.0f;
}

float Time::unscaledDeltaTime() {
    const Time* t = Current();
    return t ? static_cast<float>(t->unscaledDeltaTime_) : 0.0f;
}

double Time::time() {
    const Time* t = Current();
    return t ? t->time_ : 0.0;
}

double Time::unscaledTime() {
    const Time* t = Current();
    return t ? t->unscaledTime_ : 0.0;
}

double Time::realtimeSinceStartup() {
    const Time* t = Current();
    return t ? t->clock_.Now() - t->startNow_ : 0.0;
}

long long Time::frameCount() {
    const Time* t = Current();
    return t ? t->frameCount_ : 0;
}

float Time::timeScale() {
    const Time* t = Current();
    return t ? t->timeScale_ : 1.0f;
}

void Time::SetTimeScale(float scale) {
    Time* t = Current();
    if (!t) return;
    // Written as a negation so that NaN, which fails any comparison, is refused too. Zero passes
    // and halts game time.
    if (!(scale >= 0.0f)) {
        Log::Warning("[Time] timeScale must be 0 or more; kept " + std::to_string(t->timeScale_));
        return;
    }
    t->timeScale_ = scale;
}

float Time::maximumDeltaTime() {
    const Time* t = Current();
    return t ? t->maximumDeltaTime_ : 1.0f / 3.0f;
}

void Time::SetMaximumDeltaTime(float seconds) {
    Time* t = Current();
    // Zero, negative and NaN values are ignored silently, as is a call with no application
    // running.
    if (t && seconds > 0.0f) t->maximumDeltaTime_ = seconds;
}

int Time::targetFrameRate() {
    const Time* t = Current();
    return t ? t->targetFrameRate_ : 60;
}

void Time::SetTargetFrameRate(int fps) {
    if (Time* t = Current()) t->targetFrameRate_ = fps;
}

}  // namespace engine
