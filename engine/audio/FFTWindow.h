// The window shapes a spectrum can be taken with; the values are the usual engine's.
#pragma once

namespace engine {

enum class FFTWindow {
    Rectangular = 0,
    Triangle = 1,
    Hamming = 2,
    Hanning = 3,
    Blackman = 4,
    BlackmanHarris = 5,
};

}  // namespace engine
