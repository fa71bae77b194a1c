// Spectra of known signals: where the peak lands, how it is scaled, and when a source gives zeros.
#include "engine/audio/SpectrumAnalyzer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::AudioDevice;
using engine::AudioDeviceMode;
using engine::AudioSource;
using engine::FFTWindow;
using engine::SpectrumAnalyzer;

// Number of bins asked for. The analyzer takes twice as many samples, so 2048 bins need 4096
// samples and each bin is 44100 / 4096 = 10.77 Hz wide.
constexpr int kCount = 2048;
// 2048 bins over 0..22050 Hz: 1 kHz lands in bin 92.9.
constexpr int kBinOf1kHz = 93;

// Index of the highest bin; on a tie the lowest index wins, because max_element returns the first
// maximum.
std::size_t PeakBin(const std::vector<float>& spectrum) {
    return static_cast<std::size_t>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

const FFTWindow kWindows[] = {FFTWindow::Rectangular, FFTWindow::Triangle, FFTWindow::Hamming,
                              FFTWindow::Hanning, FFTWindow::Blackman, FFTWindow::BlackmanHarris};

TEST(SpectrumAnalyzerTest, ASinePeaksAtItsBinWithItsAmplitudeUnderEveryWindow) {
    SpectrumAnalyzer analyzer;
    // Exactly on bin 93 of a 4096-point transform, so no window loses height to scalloping.
    const double onBin = kBinOf1kHz * 44100.0 / (2 * kCount);
    const auto signal = audio_test::Sine(onBin, 2 * kCount, 0.5f).data();
    for (const FFTWindow window : kWindows) {
        std::vector<float> spectrum(kCount);
        ASSERT_TRUE(analyzer.Analyze(signal, window, spectrum));
        EXPECT_EQ(PeakBin(spectrum), static_cast<std::size_t>(kBinOf1kHz)) << static_cast<int>(window);
        // A bin holds the sine's amplitude, not its power or a raw sum, and each window's own
        // attenuation has to be compensated for 0.5 to come back under all six.
        EXPECT_NEAR(spectrum[kBinOf1kHz], 0.5f, 0.01f) << static_cast<int>(window);
    }
}

TEST(SpectrumAnalyzerTest, EveryValidSizeFindsTheSameFrequency) {
    SpectrumAnalyzer analyzer;
    // Doubling from the minimum visits each power of two up to the maximum.
    for (int count = SpectrumAnalyzer::kMinCount; count <= SpectrumAnalyzer::kMaxCount; count *= 2) {
        const auto signal = audio_test::Sine(4000.0, 2 * count, 0.5f).data();
        std::vector<float> spectrum(static_cast<std::size_t>(count));
        // Twice, to use the plan made the first time.
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_TRUE(analyzer.Analyze(signal, FFTWindow::Blackman, spectrum));
            // Frequency times transform length over sample rate. For 1024 bins that is 4000 * 2048
            // / 44100 = 185.76, so the peak must be in bin 186; a tolerance of half a bin admits
            // only the nearest one.
            const double expected = 4000.0 * 2 * count / 44100.0;
            EXPECT_NEAR(static_cast<double>(PeakBin(spectrum)), expected, 0.5) << count;
        }
    }
}

TEST(SpectrumAnalyzerTest, SilenceAndConstantsGiveNoFalsePeaks) {
    SpectrumAnalyzer analyzer;
    // Filled with ones, so the zeros checked below must have been written by Analyze.
    std::vector<float> spectrum(kCount, 1.0f);
    ASSERT_TRUE(analyzer.Analyze(std::vector<float>(2 * kCount, 0.0f), FFTWindow::Blackman, spectrum));
    EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f);

    // A constant belongs in bin 0 alone. The rectangular window keeps it there, while a tapering
    // window would spread part of it into bin 1 and break the last check. Bin 0 reads the constant
    // itself, 0.25, without the doubling a one-sided spectrum gives a sine.
    ASSERT_TRUE(analyzer.Analyze(std::vector<float>(2 * kCount, 0.25f), FFTWindow::Rectangular, spectrum));
    EXPECT_NEAR(spectrum[0], 0.25f, 1e-5f);
    EXPECT_LT(*std::max_element(spectrum.begin() + 1, spectrum.end()), 1e-5f);
}

class SourceSpectrumTest : public testing::Test {
protected:
    std::vector<float> Spectrum(int channel = 0) {
        // A magnitude is never negative, so any -1 left in the result shows a bin that was not
        // written.
        std::vector<float> spectrum(kCount, -1.0f);
        EXPECT_TRUE(source.GetSpectrumData(spectrum.data(), kCount, channel, FFTWindow::Blackman));
        return spectrum;
    }

    static float Max(const std::vector<float>& spectrum) { return *std::max_element(spectrum.begin(), spectrum.end()); }

    void PlayStereo(double leftHz) {
        // Left at leftHz, right at twice that.
        source.SetClip(engine::AudioBuffer::Create(audio_test::Sine(leftHz, 44100, 0.5f, 2, 44100, true)));
        source.Play();
        // 100 frames more than the 4096 samples behind 2048 bins, so the whole analyzed stretch
        // can lie inside the sine.
        device.Render(2 * kCount + 100);
    }

    AudioDevice device{AudioDeviceMode::Loopback};
    AudioSource source;
};

TEST_F(SourceSpectrumTest, APlayingSinePeaksAtItsBinOnTheAskedChannel) {
    PlayStereo(1000.0);
    const auto left = Spectrum(0);
    EXPECT_EQ(PeakBin(left), static_cast<std::size_t>(kBinOf1kHz));
    // 1000 Hz falls at 92.88, between two bins, so the peak is a little lower than the amplitude
    // of 0.5; the bound leaves room for that.
    EXPECT_GT(Max(left), 0.3f);
    EXPECT_NEAR(static_cast<double>(PeakBin(Spectrum(1))), 2 * 92.88, 1.0);
}

TEST_F(SourceSpectrumTest, VolumeScalesTheSpectrum) {
    PlayStereo(1000.0);
    const float full = Max(Spectrum());
    // Nothing is rendered between the two readings, so the new volume must count when the spectrum
    // is read and not only in audio mixed later.
    source.SetVolume(0.5f);
    EXPECT_NEAR(Max(Spectrum()), full * 0.5f, 1e-4f);
}

TEST_F(SourceSpectrumTest, NothingHeardGivesZeros) {
    struct Case {
        std::string name;
        std::function<void(AudioSource&)> setUp;
        int channel = 0;
    };
    const std::vector<Case> cases = {
        {"paused", [](AudioSource& s) { s.Pause(); }},
        {"stopped", [](AudioSource& s) { s.Stop(); }},
        {"muted", [](AudioSource& s) { s.SetMute(true); }},
        {"volume 0", [](AudioSource& s) { s.SetVolume(0.0f); }},
        {"no clip", [](AudioSource& s) { s.SetClip(nullptr); }},
        {"a channel the clip lacks", [](AudioSource&) {}, 2},
    };
    for (const auto& c : cases) {
        // Setting the clip and playing again undoes the pause, stop or missing clip of the
        // previous case.
        PlayStereo(1000.0);
        c.setUp(source);
        const auto spectrum = Spectrum(c.channel);
        EXPECT_TRUE(std::all_of(spectrum.begin(), spectrum.end(), [](float v) { return v == 0.0f; })) << c.name;
        // Volume and mute belong to the source and would carry over into the next case, so they
        // are put back by hand.
        source.SetVolume(1.0f);
        source.SetMute(false);
    }
}

TEST_F(SourceSpectrumTest, CountsThatAreNotPowersOfTwoInRangeAreRefused) {
    PlayStereo(1000.0);
    // Zero and a negative count, a power of two that is too small, a count that is no power of
    // two, and a power of two that is too large.
    for (const int count : {0, -64, 32, 100, 16384}) {
        engine::LogCapture log;
        // Large enough for the biggest count tried, so even a wrongly accepted call would write
        // inside the buffer and be caught by the check for 7.
        std::vector<float> spectrum(16384, 7.0f);
        EXPECT_FALSE(source.GetSpectrumData(spectrum.data(), count, 0, FFTWindow::Blackman)) << count;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Audio] GetSpectrumData")) << count;
        EXPECT_EQ(spectrum.front(), 7.0f) << count;
    }
}

}  // namespace
