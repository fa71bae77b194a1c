// Drums, bass, pads and arpeggios bar by bar as each part asks, the melody note by note, then reverb and mastering.
#include "tools/songgen/SongRenderer.h"

#include "tools/songgen/DrumKit.h"
#include "tools/songgen/Mastering.h"
#include "tools/songgen/Reverb.h"
#include "tools/songgen/SeededRandom.h"
#include "tools/songgen/SynthVoices.h"
#include "tools/songgen/VocalVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <string_view>

namespace game::songgen {

namespace {

using Kind = SongStyle::PartKind;
using Piece = DrumKit::Piece;

constexpr int kBar = Arrangement::StepsPerBar;
// The intro counts the song in with a plain four-to-the-bar kick.
constexpr std::string_view kIntroKick = "x...x...x...x...";
// Fills that close a part, so a new one is heard coming; each bar's own is picked at random.
constexpr std::array<std::string_view, 3> kBusyFills = {"....x.......xoxx", "....x...x.x.xxxx", "....x.....xoxoxx"};
constexpr std::array<std::string_view, 3> kGentleFills = {"....o.......o.oo", "....o...o...oooo", "....o.....o.o.o."};
// The last bar of a break builds up to the chorus after it.
constexpr std::string_view kBuildUp = "o.o.o.o.oooooooo";
// Later choruses lift with off-beat open hats.
constexpr std::string_view kLiftHats = "..o...o...o...o.";

// Levels of the band's parts, balanced so that no band of the spectrum carries the mix alone.
constexpr float kKickGain = 0.45F;
constexpr float kSnareGain = 0.7F;
constexpr float kHatGain = 0.8F;
constexpr float kOpenHatGain = 0.5F;
constexpr float kCrashGain = 0.5F;
constexpr float kBassGain = 0.11F;
constexpr float kPadGain = 0.065F;
constexpr float kPluckGain = 0.2F;
constexpr float kShakerGain = 0.35F;
// The comp instruments, set as the other parts are so that no band carries the mix alone.
constexpr float kPowerChordGain = 0.22F;
constexpr float kKeysGain = 0.09F;
constexpr float kStabGain = 0.11F;
// The voices' level where they sing, against the band's.
constexpr double kVoiceLevel = 0.55;

// The MIDI note of pitch class `midi` inside [low, low + 12).
int Fold(int midi, int low) { return low + ((midi - low) % 12 + 12) % 12; }

// A pattern shorter than the bar rests for the remaining steps.
char StepOf(std::string_view pattern, int step) {
    return static_cast<std::size_t>(step) < pattern.size() ? pattern[static_cast<std::size_t>(step)] : '.';
}

float Velocity(std::string_view pattern, int step) {
    const char hit = StepOf(pattern, step);
    return hit == 'x' ? 1.0F : hit == 'o' ? 0.55F : 0.0F;
}

// The level of a track where it sounds at all, so that rests do not pull the voices up.
double SoundingRms(const StereoBuffer& buffer) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < buffer.left().size(); ++i) {
        const double l = buffer.left()[i];
        const double r = buffer.right()[i];
        if (std::abs(l) + std::abs(r) < 1e-3) continue;
        sum += l * l + r * r;
        count += 2;
    }
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

class Band {
public:
    Band(const Arrangement& arrangement, std::int64_t frames)
        : arrangement_(arrangement),
          style_(arrangement.style()),
          random_(SeededRandom(style_.seed).Fork(2)),
          kit_(SongRenderer::Rate, style_.genre.energy, style_.genre.kit, SeededRandom(style_.seed).Fork(3)),
          feel_(SeededRandom(style_.seed).Fork(5)),
          synth_(SongRenderer::Rate),
          dry_(frames),
          pads_(frames),
          plucks_(frames),
          send_(frames) {}

    void PlayBar(int bar) {
        const SongPart& part = arrangement_.PartOfBar(bar);
        const int inPart = bar - part.firstBar;
        const int first = bar * kBar;
        if (part.kind == Kind::Ending) {
            if (inPart == 0) PlayEnding(first, part.bars);
            return;
        }
        const SongStyle::Groove& groove = style_.GrooveOf(part.kind);
        const bool intro = part.kind == Kind::Intro;
        const bool last = inPart == part.bars - 1;
        const bool chorus = part.kind == Kind::Chorus;
        const int chord = arrangement_.ChordOfBar(bar);

        // A crash opens every part, and a softer one its second half.
        if (!intro && inPart == 0) Drum(Piece::Crash, (chorus ? 1.0F : 0.8F) * kCrashGain, first, 0.1F, 0.3F);
        if (inPart == 4 && part.bars > 4) Drum(Piece::Crash, 0.6F * kCrashGain, first, -0.1F, 0.3F);
        const std::string_view kick = intro ? kIntroKick : std::string_view(groove.kick);
        const auto& fills = style_.genre.energy >= 0.5 ? kBusyFills : kGentleFills;
        const std::string_view fill = fills[static_cast<std::size_t>(random_.Range(0, 2))];
        const std::string_view snare = part.kind == Kind::Break && last ? kBuildUp
                                       : last                           ? fill
                                                                        : std::string_view(groove.snare);
        // The intro's snare only comes in with its closing fill.
        const int firstSnare = intro ? (last ? 8 : kBar) : 0;
        const std::string_view openHat = chorus && part.occurrence > 0 ? kLiftHats : std::string_view(groove.openHat);
        for (int s = 0; s < kBar; ++s) {
            const double step = Swung(first, s);
            if (const float v = Velocity(kick, s); v > 0.0F) Drum(Piece::Kick, v * kKickGain, step, 0.0F, 0.0F);
            if (const float v = Velocity(snare, s); v > 0.0F && s >= firstSnare)
                Drum(Piece::Snare, v * kSnareGain, step, 0.05F, 0.35F);
            if (const float v = Velocity(groove.hat, s); v > 0.0F)
                Drum(Piece::ClosedHat, v * kHatGain * (1.0F + 0.2F * random_.Noise()), step, 0.3F, 0.0F);
            if (const float v = Velocity(openHat, s); v > 0.0F)
                Drum(Piece::OpenHat, v * kOpenHatGain, step, -0.3F, 0.1F);
            if (const float v = Velocity(groove.shaker, s); v > 0.0F)
                Drum(Piece::Shaker, v * kShakerGain * (1.0F + 0.25F * feel_.Noise()), step, 0.45F, 0.1F);
        }
        // The last bar of each chord cycle walks up to the next with an octave pickup.
        const bool pickup = (inPart + 1) % 4 == 0;
        Bass(groove, chord, first, part.kind, pickup);
        Pad(chord, first, kBar, groove.padLevel * (intro ? 0.8F : 1.0F));
        if (!groove.comp.empty()) Comp(groove.comp, chord, first, chorus ? 1.0F : 0.85F);
        if (groove.arpSteps > 0) {
            const int shape = part.occurrence + inPart / 4 + (chorus ? 1 : 0);
            Arpeggio(chord, first, groove.arpSteps, shape, (chorus ? 1.2F : 1.0F) * kPluckGain);
        }
    }

    StereoBuffer Mix() {
        // Pads and plucks are rendered once onto their own buses and sent from there.
        send_.Mix(pads_, 0.75F);
        send_.Mix(plucks_, 0.5F);
        dry_.Mix(pads_, 1.0F);
        dry_.Mix(plucks_, 1.0F);
        Reverb(0.7, 0.5, SongRenderer::Rate).Process(send_, 1.0F, dry_);
        return std::move(dry_);
    }

private:
    std::int64_t Frame(double step) const { return SongRenderer::FrameOfStep(arrangement_, step); }

    // Step s of the bar from `first`, the off-beat sixteenths held back by the genre's swing.
    double Swung(int first, int s) const { return first + s + (s % 2 == 1 ? style_.genre.swing : 0.0); }

    // The length of the line's note from step s: its onset and the holds after it.
    static int HeldSteps(const std::string& line, int s) {
        int length = 1;
        while (s + length < kBar && line[static_cast<std::size_t>(s + length)] == '-') ++length;
        return length;
    }

    // A closing chord that rings out.
    void PlayEnding(int first, int bars) {
        Drum(Piece::Crash, 1.2F * kCrashGain, first, 0.1F, 0.4F);
        Drum(Piece::Kick, kKickGain, first, 0.0F, 0.0F);
        Pad(0, first, bars * kBar - 8, 1.0F);
        synth_.Bass(Fold(arrangement_.scale().Midi(0), 33), Frame(first), Frame(first + kBar) - Frame(first),
                    kBassGain, 0.4, dry_);
    }

    void Drum(Piece piece, float velocity, double step, float pan, float send) {
        kit_.Hit(piece, velocity, Frame(step), pan, dry_);
        if (send > 0.0F) kit_.Hit(piece, velocity * send, Frame(step), pan, send_);
    }

    void Bass(const SongStyle::Groove& groove, int chord, int first, Kind kind, bool pickup) {
        const int root = Fold(arrangement_.scale().Midi(chord), 33);
        const double brightness = 0.3 + 0.5 * style_.genre.energy + (kind == Kind::Chorus ? 0.15 : 0.0);
        std::string line = groove.bass;
        line.resize(kBar, '.');
        if (pickup) line.replace(12, 4, "o-o-");
        for (int s = 0; s < kBar; ++s) {
            const char onset = line[static_cast<std::size_t>(s)];
            if (onset != 'r' && onset != 'o' && onset != 'f') continue;
            const int length = HeldSteps(line, s);
            const int midi = root + (onset == 'o' ? 12 : onset == 'f' ? 7 : 0);
            const double from = Swung(first, s);
            const auto frames = static_cast<std::int64_t>(static_cast<double>(Frame(first + s + length) -
                                                                               Frame(from)) * 0.9);
            const float gain = kBassGain * style_.genre.bassLevel;
            if (style_.genre.bass == SongStyle::BassTone::Synth) {
                synth_.Bass(midi, Frame(from), frames, gain, brightness, dry_);
            } else {
                synth_.ToneBass(style_.genre.bass, midi, Frame(from), frames, gain * (0.9F + 0.1F * feel_.Noise()),
                                feel_.Uniform(), dry_);
            }
        }
    }

    void Pad(int chord, int first, int steps, float level) {
        const auto frames = Frame(first + steps) - Frame(first);
        const Scale& scale = arrangement_.scale();
        for (int degree : Scale::Triad(chord))
            synth_.Pad(Fold(scale.Midi(degree), 53), Frame(first), frames, kPadGain * level, pads_);
        synth_.Pad(Fold(scale.Midi(chord), 45), Frame(first), frames, 0.75F * kPadGain * level, pads_);
    }

    // The comp instrument's hits over the bar's chord, each a little different in strength.
    void Comp(const std::string& line, int chord, int first, float level) {
        const Scale& scale = arrangement_.scale();
        for (int s = 0; s < kBar && static_cast<std::size_t>(s) < line.size(); ++s) {
            const char onset = line[static_cast<std::size_t>(s)];
            if (onset != 'x' && onset != 'o') continue;
            const bool muted = onset == 'o';
            const std::int64_t start = Frame(Swung(first, s));
            const std::int64_t frames = Frame(first + s + HeldSteps(line, s)) - start;
            const float gain = level * (0.9F + 0.1F * feel_.Noise());
            switch (style_.genre.comp) {
                case SongStyle::Comp::PowerChords:
                    synth_.PowerChord(Fold(scale.Midi(chord), 45), start, frames, gain * kPowerChordGain, muted,
                                      6.0 + 4.0 * feel_.Uniform(), plucks_);
                    break;
                case SongStyle::Comp::Keys:
                    synth_.Keys(ChordNotes(chord, 55), start, frames, gain * (muted ? 0.6F : 1.0F) * kKeysGain, pads_);
                    break;
                case SongStyle::Comp::Stabs:
                    synth_.Stab(ChordNotes(chord, 60), start, gain * kStabGain, muted, plucks_);
                    break;
                case SongStyle::Comp::None: break;
            }
        }
    }

    // The triad on the chord's root from `low` up, and its root again an octave over.
    std::vector<double> ChordNotes(int chord, int low) const {
        const Scale& scale = arrangement_.scale();
        const int root = Fold(scale.Midi(chord), low);
        std::vector<double> notes;
        for (int degree : Scale::Triad(chord)) notes.push_back(root + (scale.Midi(degree) - scale.Midi(chord)));
        notes.push_back(root + 12);
        return notes;
    }

    // shape picks one of the arpeggio's figures, so that a part heard again is not played alike.
    void Arpeggio(int chord, int first, int stepsPerNote, int shape, float gain) {
        static constexpr std::array<std::array<int, 6>, 3> kShapes = {
            {{0, 2, 4, 7, 4, 2}, {0, 4, 2, 4, 7, 4}, {7, 4, 2, 0, 2, 4}}};
        const auto& figure = kShapes[static_cast<std::size_t>(shape) % kShapes.size()];
        const Scale& scale = arrangement_.scale();
        const int root = Fold(scale.Midi(chord), 62);
        int index = 0;
        for (int s = 0; s < kBar; s += stepsPerNote, ++index) {
            const int degree = chord + figure[static_cast<std::size_t>(index) % figure.size()];
            const int midi = root + (scale.Midi(degree) - scale.Midi(chord));
            const float pan = index % 2 == 0 ? -0.35F : 0.35F;
            const std::int64_t start = Frame(Swung(first, s));
            switch (style_.genre.lead) {
                case SongStyle::Lead::Marimba: synth_.Marimba(midi, start, gain * 1.3F, pan, plucks_); break;
                case SongStyle::Lead::String:
                    synth_.String(midi - 12, start, gain * 1.6F, pan, feel_.Next(), plucks_);
                    break;
                case SongStyle::Lead::Bell: synth_.Bell(midi + 12, start, gain * 0.45F, pan, plucks_); break;
                case SongStyle::Lead::Square: synth_.Pluck(midi, start, gain, pan, plucks_); break;
            }
        }
    }

    const Arrangement& arrangement_;
    const SongStyle& style_;
    SeededRandom random_;
    DrumKit kit_;
    // How hard each comp, shaker and tone-bass hit lands: a stream of its own, so the other
    // parts keep the draws they always had.
    SeededRandom feel_;
    SynthVoices synth_;
    StereoBuffer dry_;
    StereoBuffer pads_;
    StereoBuffer plucks_;
    StereoBuffer send_;
};

StereoBuffer Sing(const Arrangement& arrangement, std::int64_t frames) {
    static const VocalVoice::Singer kOpponent{-12.0, 0.86, 5.0, 28.0, -0.2F};
    static const VocalVoice::Singer kPlayer{0.0, 1.0, 5.8, 32.0, 0.2F};
    VocalVoice voice(SongRenderer::Rate);
    SeededRandom random = SeededRandom(arrangement.style().seed).Fork(4);
    StereoBuffer dry(frames);
    const auto& melody = arrangement.melody();
    const double stepFrames = arrangement.StepSeconds() * SongRenderer::Rate;
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const MelodyNote& note = melody[i];
        VocalVoice::Line line;
        line.midi = note.midi;
        if (i > 0 && melody[i - 1].player == note.player && melody[i - 1].step + melody[i - 1].length == note.step)
            line.glideFrom = melody[i - 1].midi;
        line.vowel = note.vowel;
        line.start = SongRenderer::FrameOfStep(arrangement, note.step);
        // A short breath before the next note keeps repeated notes apart.
        const double gap = std::min(0.035 * SongRenderer::Rate, 0.3 * stepFrames);
        line.frames = SongRenderer::FrameOfStep(arrangement, note.step + note.length) - line.start -
                      static_cast<std::int64_t>(gap);
        const VocalVoice::Singer& singer = note.player ? kPlayer : kOpponent;
        voice.Sing(singer, line, random, dry);
    }
    StereoBuffer send = dry;
    Reverb(0.6, 0.4, SongRenderer::Rate).Process(send, 0.45F, dry);
    return dry;
}

}  // namespace

std::int64_t SongRenderer::FrameOfStep(const Arrangement& arrangement, double step) {
    return std::llround(step * arrangement.StepSeconds() * Rate);
}

SongRenderer::Tracks SongRenderer::Render(const Arrangement& arrangement) {
    const std::int64_t frames = FrameOfStep(arrangement, arrangement.totalSteps());
    // The singers do not depend on the band: they are rendered alongside.
    auto voices = std::async(std::launch::async, [&arrangement, frames] { return Sing(arrangement, frames); });
    Band band(arrangement, frames);
    for (int bar = 0; bar < arrangement.bars(); ++bar) band.PlayBar(bar);
    Tracks tracks{band.Mix(), voices.get()};

    // The voices sing a little under the band's level, so that they do not crowd its middle.
    const double bandLevel = SoundingRms(tracks.instrumental);
    const double voiceLevel = SoundingRms(tracks.voices);
    if (voiceLevel > 0.0 && bandLevel > 0.0) tracks.voices.Scale(static_cast<float>(kVoiceLevel * bandLevel / voiceLevel));
    Mastering::Master(tracks.instrumental, tracks.voices, Rate);
    const auto fade = static_cast<std::int64_t>(0.3 * Rate);
    tracks.instrumental.FadeOut(fade);
    tracks.voices.FadeOut(fade);
    return tracks;
}

}  // namespace game::songgen
