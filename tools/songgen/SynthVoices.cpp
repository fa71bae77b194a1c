// Band-limited oscillators with envelopes and filters.
#include "tools/songgen/SynthVoices.h"

#include "tools/songgen/Biquad.h"
#include "tools/songgen/Scale.h"
#include "tools/songgen/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::songgen {

namespace {

// Renders one note or chord per call and adds it to the caller's buffer, so overlapping voices
// simply sum. Each voice turns MIDI pitch into a frequency, runs its oscillators frame by frame
// through filters and a level curve, and writes at start + i. Voices given a frame count sound
// past it for their release, while the struck ones have a fixed length. Oscillators, filters and
// noise are created afresh in each call, so no note depends on the one before; the sine table is
// the one thing they share.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds off the saw's jump so its upper harmonics do not fold back as noise.
double PolyBlep(double phase, double increment) {
    // Phase and increment are in cycles. In the first step after the wrap the correction climbs
    // from -1 to 0: phase 0.01 with increment 0.02 gives t = 0.5 and -0.25.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    // In the last step before the wrap it climbs from 0 to 1. Subtracted from the saw, both sides
    // of the jump then meet at 0 instead of leaping from 1 to -1.
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The phase is read before it advances, so the starting phase is heard in the first sample. One
// subtraction is enough to wrap it as long as the start lies in 0..1 and the increment stays below
// a full cycle.
class Saw {
public:
    explicit Saw(double phase) : phase_(phase) {}
    double Next(double increment) {
        const double value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment);
        phase_ += increment;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value;
    }

private:
    double phase_;
};

// A square jumps twice a cycle, up at phase 0 and down at 0.5, so it needs two corrections of
// opposite sign.
class Square {
public:
    double Next(double increment) {
        double value = phase_ < 0.5 ? 1.0 : -1.0;
        value += PolyBlep(phase_, increment);
        // Shifting by half a cycle moves the downward jump to phase 0, where PolyBlep looks for
        // it. At phase 0.5 the raw -1 becomes 0, halfway down the edge.
        value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), increment);
        phase_ += increment;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value;
    }

private:
    double phase_ = 0.0;
};

// sin(2π cycles) from a table: the new voices call it for every frame of every note.
double Sine(double cycles) {
    constexpr std::size_t kSize = 4096;
    static const std::vector<float> table = [] {
        // The extra entry repeats the start of the cycle, so index + 1 is valid for the last step
        // too.
        std::vector<float> values(kSize + 1);
        for (std::size_t i = 0; i <= kSize; ++i)
            values[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kSize));
        return values;
    }();
    // Taking the floor away also wraps negative input: -0.25 becomes 0.75, position 3072, which
    // reads -1.
    const double position = (cycles - std::floor(cycles)) * kSize;
    // A tiny negative input can round to a whole cycle, position 4096. The limit then gives index
    // 4095 with fraction 1, still inside the table.
    const auto index = std::min(static_cast<std::size_t>(position), kSize - 1);
    const double fraction = position - static_cast<double>(index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Linear attack, flat hold, linear release after the note's frames.
double Envelope(std::int64_t i, std::int64_t frames, double attack, double release) {
    const double level = attack > 0.0 ? std::min(1.0, static_cast<double>(i) / attack) : 1.0;
    if (i < frames) return level;
    // A note shorter than its attack goes on climbing during the release. With attack 100, release
    // 50 and 60 frames, frame 85 gets 0.85 * 0.5 = 0.425. The release is a divisor, so it must be
    // above zero.
    return level * std::max(0.0, 1.0 - static_cast<double>(i - frames) / release);
}

}  // namespace

// A saw and a sine at the same pitch, both starting at phase 0, give the note its edge and its
// weight. Brightness sets how far the filter opens at the onset.
void SynthVoices::Bass(double midi, std::int64_t start, std::int64_t frames, float gain, double brightness,
                       StereoBuffer& out) const {
    const double increment = Scale::Frequency(midi) / rate_;
    const double release = 0.03 * rate_;
    const auto total = frames + static_cast<std::int64_t>(release);
    Saw saw(0.0);
    Biquad filter;
    double subPhase = 0.0;
    for (std::int64_t i = 0; i < total; ++i) {
        // Recomputing the filter every 32 frames is smooth enough and far cheaper.
        if (i % 32 == 0) {
            const double t = static_cast<double>(i) / rate_;
            // The cutoff sinks towards 180 Hz from a peak set by brightness: 0.5 starts it at 880
            // Hz. Frame 0 passes through here, so the filter is set before its first sample.
            filter.SetLowpass(180.0 + 1400.0 * brightness * std::exp(-t / 0.12), 1.3, rate_);
        }
        subPhase += increment;
        const double raw = saw.Next(increment) * 0.6 + std::sin(kTwoPi * subPhase) * 0.7;
        // The envelope comes after the filter, so the filter's own ringing is faded along with the
        // note.
        const double value = filter.Process(static_cast<float>(raw)) * Envelope(i, frames, 0.004 * rate_, release);
        const auto sample = static_cast<float>(value) * gain;
        out.Add(start + i, sample, sample);
    }
}

void SynthVoices::Pad(double midi, std::int64_t start, std::int64_t frames, float gain, StereoBuffer& out) const {
    const double frequency = Scale::Frequency(midi);
    // Eight cents apart: a slow chorus rather than a sour unison.
    const double detune = std::pow(2.0, 8.0 / 1200.0);
    // Multiplying one side and dividing the other keeps the pair centred on the note: 440 Hz
    // becomes about 442.04 and 437.97.
    const double upper = frequency * detune / rate_;
    const double lower = frequency / detune / rate_;
    const double attack = 0.35 * rate_;
    const double release = 0.6 * rate_;
    const auto total = frames + static_cast<std::int64_t>(release);
    // Different starting phases keep the two saws from beginning as the same wave, so the pad is
    // wide from its first frame.
    Saw left(0.0), right(0.37);
    Biquad leftFilter = Biquad::Lowpass(1700.0, 0.6, rate_);
    Biquad rightFilter = Biquad::Lowpass(1700.0, 0.6, rate_);
    for (std::int64_t i = 0; i < total; ++i) {
        const auto level = static_cast<float>(Envelope(i, frames, attack, release)) * gain;
        const float l = leftFilter.Process(static_cast<float>(left.Next(upper)));
        const float r = rightFilter.Process(static_cast<float>(right.Next(lower)));
        // A fifth of each side bleeds into the other, which narrows the image without making it
        // mono.
        out.Add(start + i, (l * 0.8F + r * 0.2F) * level, (r * 0.8F + l * 0.2F) * level);
    }
}

// Takes no note length: the pluck dies away by itself and is cut after 0.6 seconds, when its decay
// is down to about 2 percent.
void SynthVoices::Pluck(double midi, std::int64_t start, float gain, float pan, StereoBuffer& out) const {
    const double increment = Scale::Frequency(midi) / rate_;
    const auto total = static_cast<std::int64_t>(0.6 * rate_);
    const auto [leftGain, rightGain] = StereoBuffer::PanGains(pan);
    Square square;
    Biquad filter;
    // The decay as a product per frame rather than an exponential of each frame's time.
    const double fall = std::exp(-1.0 / (0.16 * rate_));
    double decay = 1.0;
    for (std::int64_t i = 0; i < total; ++i, decay *= fall) {
        const double t = static_cast<double>(i) / rate_;
        if (i % 32 == 0) filter.SetLowpass(900.0 + 3500.0 * std::exp(-t / 0.06), 0.9, rate_);
        const double level = std::min(1.0, t / 0.002) * decay;
        const float tone = filter.Process(static_cast<float>(square.Next(increment)));
        const auto value = static_cast<float>(tone * level) * gain;
        out.Add(start + i, value * leftGain, value * rightGain);
    }
}

// The phase, in cycles from 0 up to 1, starts both the saw and the sine, so the caller decides
// where in its wave the note begins.
void SynthVoices::ToneBass(SongStyle::BassTone tone, double midi, std::int64_t start, std::int64_t frames,
                           float gain, double phase, StereoBuffer& out) const {
    const double increment = Scale::Frequency(midi) / rate_;
    const double release = 0.04 * rate_;
    const auto total = frames + static_cast<std::int64_t>(release);
    Saw saw(phase);
    Biquad filter;
    double sine = phase;
    const double fall = std::exp(-1.0 / (0.7 * rate_));
    double ring = 1.0;
    for (std::int64_t i = 0; i < total; ++i, ring *= fall) {
        const double t = static_cast<double>(i) / rate_;
        sine += increment;
        if (sine >= 1.0) sine -= 1.0;
        const double fundamental = Sine(sine);
        double value = 0.0;
        switch (tone) {
            case SongStyle::BassTone::Picked: {
                // Each filtered tone sets its own cutoff, starting at frame 0. The default tone
                // uses neither the filter nor the saw.
                if (i % 32 == 0) filter.SetLowpass(260.0 + 2400.0 * std::exp(-t / 0.07), 1.1, rate_);
                const double raw = saw.Next(increment) * 0.8 + fundamental * 0.5;
                // The filter follows the tanh so that it also tames the harmonics the distortion
                // adds. The level settles from 1 to 0.7 rather than dying out.
                value = filter.Process(static_cast<float>(std::tanh(raw * 2.2))) * (0.7 + 0.3 * std::exp(-t / 0.15));
                break;
            }
            case SongStyle::BassTone::Round: {
                if (i % 32 == 0) filter.SetLowpass(500.0 + 900.0 * std::exp(-t / 0.03), 0.8, rate_);
                // Doubling the phase gives the octave. It stays smooth when the phase wraps, since
                // a step of 1 there is two whole cycles here.
                const double raw = fundamental + 0.25 * Sine(2.0 * sine) + 0.15 * saw.Next(increment);
                value = filter.Process(static_cast<float>(raw)) * ring;
                break;
            }
            // Synth and Sub both end up here.
            default:
                // A touch of the octave lets the sub be heard on small speakers.
                value = std::tanh(1.4 * (fundamental + 0.2 * Sine(2.0 * sine))) * 0.9;
                break;
        }
        const auto sample = static_cast<float>(value * Envelope(i, frames, 0.006 * rate_, release)) * gain;
        out.Add(start + i, sample, sample);
    }
}

// Two decaying sines make the bar, the overtone fading eight times faster than the body, and a
// short burst of filtered noise makes the mallet.
void SynthVoices::Marimba(double midi, std::int64_t start, float gain, float pan, StereoBuffer& out) const {
    const double frequency = Scale::Frequency(midi);
    const auto total = static_cast<std::int64_t>(0.7 * rate_);
    const auto [leftGain, rightGain] = StereoBuffer::PanGains(pan);
    // The tuned bar's first overtone sits near four times the fundamental.
    const double overtone = 3.93 * frequency;
    Biquad knock = Biquad::Bandpass(frequency * 6.0, 1.5, rate_);
    // Seeding from the start frame and the pitch makes a note's knock repeat exactly from render
    // to render, while the same pitch struck elsewhere gets other noise. A fractional pitch is cut
    // to its whole note here.
    SeededRandom random(static_cast<std::uint64_t>(start) * 31 + static_cast<std::uint64_t>(midi));
    const double bodyFall = std::exp(-1.0 / (0.28 * rate_));
    const double overtoneFall = std::exp(-1.0 / (0.035 * rate_));
    double bodyLevel = 1.0, overtoneLevel = 0.35;
    for (std::int64_t i = 0; i < total; ++i, bodyLevel *= bodyFall, overtoneLevel *= overtoneFall) {
        const double t = static_cast<double>(i) / rate_;
        const double body = Sine(frequency * t) * bodyLevel + Sine(overtone * t) * overtoneLevel;
        // Noise is drawn just for the first hundredth of a second. By then its decay has reached
        // e^-5, under 1 percent, so stopping is not heard.
        const double mallet = i < rate_ / 100 ? knock.Process(random.Noise()) * std::exp(-t / 0.002) : 0.0;
        const double level = std::min(1.0, t / 0.001);
        const auto value = static_cast<float>((body + 0.5 * mallet) * level) * gain;
        out.Add(start + i, value * leftGain, value * rightGain);
    }
}

// A plucked string as a loop: a burst of noise one period long circulates through a delay line,
// losing a little on each pass, and its repetition is the pitch.
void SynthVoices::String(double midi, std::int64_t start, float gain, float pan, std::uint64_t seed,
                         StereoBuffer& out) const {
    const double period = rate_ / Scale::Frequency(midi);
    // The whole part of the period is the line's size. It must be at least 1, so the pitch has to
    // stay below the sample rate, or the loop would read an empty line.
    const auto length = static_cast<std::size_t>(period);
    // The fraction of a sample left over is made up by an all-pass, so the string is in tune.
    const double fraction = period - static_cast<double>(length);
    const double tune = (1.0 - fraction) / (1.0 + fraction);
    std::vector<double> line(length);
    SeededRandom random(seed);
    Biquad soften = Biquad::Lowpass(3500.0, 0.7, rate_);
    // The seed shapes the burst and so the colour of the pluck. Softening it first takes off the
    // harshest highs.
    for (double& sample : line) sample = soften.Process(random.Noise());
    const auto total = static_cast<std::int64_t>(1.2 * rate_);
    const auto [leftGain, rightGain] = StereoBuffer::PanGains(pan);
    double previous = 0.0, allPassIn = 0.0, allPassOut = 0.0;
    std::size_t index = 0;
    for (std::int64_t i = 0; i < total; ++i) {
        // This slot was written one trip round the line ago, and has to be read before the new
        // value replaces it.
        const double current = line[index];
        // Averaging neighbours damps the highs first, as a real string loses them.
        const double damped = 0.4985 * (current + previous);
        previous = current;
        // The all-pass needs the input of the frame before, so allPassIn is updated after this
        // line.
        allPassOut = tune * (damped - allPassOut) + allPassIn;
        allPassIn = damped;
        line[index] = allPassOut;
        if (++index == length) index = 0;
        // The last tenth of a second fades linearly, because the string may still be ringing when
        // its 1.2 seconds are up.
        const double fade = i + rate_ / 10 > total ? static_cast<double>(total - i) / (rate_ / 10.0) : 1.0;
        const auto value = static_cast<float>(current * fade) * gain;
        out.Add(start + i, value * leftGain, value * rightGain);
    }
}

void SynthVoices::Bell(double midi, std::int64_t start, float gain, float pan, StereoBuffer& out) const {
    const double frequency = Scale::Frequency(midi);
    const auto total = static_cast<std::int64_t>(1.4 * rate_);
    const auto [leftGain, rightGain] = StereoBuffer::PanGains(pan);
    const double indexFall = std::exp(-1.0 / (0.35 * rate_));
    const double levelFall = std::exp(-1.0 / (0.6 * rate_));
    // Sine counts in cycles, so a modulation depth of 1.6 radians is divided by 2π to about 0.255.
    // It falls faster than the level, so the bell turns purer as it fades.
    double index = 1.6 / kTwoPi, ring = 1.0;
    for (std::int64_t i = 0; i < total; ++i, index *= indexFall, ring *= levelFall) {
        const double t = static_cast<double>(i) / rate_;
        // A modulator a shade off three times the pitch makes the glassy shimmer.
        const double tone = Sine(frequency * t + index * Sine(3.007 * frequency * t));
        const double level = std::min(1.0, t / 0.003) * ring;
        const auto value = static_cast<float>(tone * level) * gain;
        out.Add(start + i, value * leftGain, value * rightGain);
    }
}

// Detune is in cents and is added on the left and taken away on the right, so 5 puts the two takes
// 10 cents apart.
void SynthVoices::PowerChord(double root, std::int64_t start, std::int64_t frames, float gain, bool muted,
                             double detune, StereoBuffer& out) const {
    // Root, fifth and octave, one take hard left and one hard right, each a little out from the other.
    const std::array<double, 3> intervals = {0.0, 7.0, 12.0};
    const double release = (muted ? 0.03 : 0.08) * rate_;
    const auto total = frames + static_cast<std::int64_t>(release);
    for (int side = 0; side < 2; ++side) {
        const double cents = side == 0 ? detune : -detune;
        // The sides start at different phases, 0.1, 0.5, 0.8 against 0.4, 0.5, 0.6, so they differ
        // even with no detune.
        std::array<Saw, 3> saws = {Saw(0.1 + 0.3 * side), Saw(0.5), Saw(0.8 - 0.2 * side)};
        std::array<double, 3> increments{};
        for (std::size_t n = 0; n < intervals.size(); ++n)
            increments[n] = Scale::Frequency(root + intervals[n] + cents / 100.0) / rate_;
        // The amp's cabinet: no fizz above its speaker's range, little of the strings' low weight,
        // and the bite around two kilohertz that makes it cut through.
        Biquad cabinet = Biquad::Lowpass(muted ? 2000.0 : 4200.0, 0.9, rate_);
        Biquad speaker = Biquad::Lowpass(muted ? 3000.0 : 6000.0, 0.7, rate_);
        Biquad rumble = Biquad::Highpass(240.0, 0.7, rate_);
        Biquad presence = Biquad::Bandpass(1900.0, 0.9, rate_);
        const double fall = std::exp(-1.0 / ((muted ? 0.09 : 1.4) * rate_));
        double ring = 0.4;
        for (std::int64_t i = 0; i < total; ++i, ring *= fall) {
            double raw = 0.0;
            for (std::size_t n = 0; n < saws.size(); ++n) raw += saws[n].Next(increments[n]);
            // The three saws are distorted as a sum, which makes the notes grind against each
            // other. Distorting each alone would lose that.
            const auto driven = static_cast<float>(std::tanh(raw * 6.0));
            const float body = rumble.Process(driven);
            // The presence band is taken from the signal before the cabinet, in parallel, so the
            // low-passes do not dull it.
            const float tone = speaker.Process(cabinet.Process(body)) + 0.7F * presence.Process(body);
            // The decay is applied after the distortion, which would otherwise flatten it. The
            // level starts at 1 and sinks towards 0.6, within a fraction of a second when muted.
            const double level = Envelope(i, frames, 0.002 * rate_, release) * (0.6 + ring);
            const auto value = static_cast<float>(tone * level) * gain;
            out.Add(start + i, side == 0 ? value : 0.0F, side == 0 ? 0.0F : value);
        }
    }
}

// Notes are rendered one by one and summed without scaling, so a fuller chord is louder at the
// same gain.
void SynthVoices::Keys(const std::vector<double>& notes, std::int64_t start, std::int64_t frames, float gain,
                       StereoBuffer& out) const {
    const double release = 0.25 * rate_;
    const auto total = frames + static_cast<std::int64_t>(release);
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const double frequency = Scale::Frequency(notes[n]);
        const double biteFall = std::exp(-1.0 / (0.12 * rate_));
        const double levelFall = std::exp(-1.0 / (1.6 * rate_));
        double bite = 1.1, ring = 1.0;
        for (std::int64_t i = 0; i < total; ++i, bite *= biteFall, ring *= levelFall) {
            const double t = static_cast<double>(i) / rate_;
            // A tine: the modulator's bite fades fast, leaving a soft sine that dies slowly.
            const double cycles = frequency * t;
            // The modulator runs at the note's own frequency, which keeps the overtones harmonic.
            // Its depth falls from 1.3 radians at the onset towards 0.2.
            const double tone = Sine(cycles + (0.2 + bite) / kTwoPi * Sine(cycles));
            const double level = Envelope(i, frames, 0.002 * rate_, release) * ring;
            // The tremolo swings the chord slowly from side to side.
            const double sway = 0.35 * Sine(4.5 * t + static_cast<double>(n) / 6.0);
            const auto value = static_cast<float>(tone * level) * gain;
            out.Add(start + i, value * static_cast<float>(1.0 - sway), value * static_cast<float>(1.0 + sway));
        }
    }
}

// Takes no note length; muted picks a shorter cut and a faster decay. Both have fallen below 5
// percent when the stab ends.
void SynthVoices::Stab(const std::vector<double>& notes, std::int64_t start, float gain, bool muted,
                       StereoBuffer& out) const {
    const auto total = static_cast<std::int64_t>((muted ? 0.12 : 0.22) * rate_);
    const double decay = (muted ? 0.035 : 0.07) * rate_;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const double increment = Scale::Frequency(notes[n]) / rate_;
        Square square;
        // A filter remembers past samples, so every note gets its own.
        Biquad body = Biquad::Bandpass(1300.0, 0.6, rate_);
        // Notes alternate slightly left and right in the order given, which spreads the chord. At
        // -0.25 the gains are about 0.83 and 0.56.
        const float pan = n % 2 == 0 ? -0.25F : 0.25F;
        const auto [leftGain, rightGain] = StereoBuffer::PanGains(pan);
        for (std::int64_t i = 0; i < total; ++i) {
            const double level = std::min(1.0, static_cast<double>(i) / (0.002 * rate_)) * std::exp(-i / decay);
            const float tone = body.Process(static_cast<float>(square.Next(increment)));
            const auto value = static_cast<float>(tone * level) * gain;
            out.Add(start + i, value * leftGain, value * rightGain);
        }
    }
}

}  // namespace game::songgen
