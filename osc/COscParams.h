// The monitor's settings: capture format, analysis and display choices. One
// record lives as long as the view; the settings store loads and saves it.
#pragma once

#include <cstdint>

class COscParams {
public:
    virtual ~COscParams() = default;

    std::int32_t DeviceID = -1;     // input device number; -1 the system's default input
    std::int32_t Pictures = 1;      // FFT blocks per capture buffer; only the first is analysed
    std::int32_t Sr = 44100;        // sampling rate, Hz
    std::int32_t Nch = 2;           // channels, 1 or 2
    std::int32_t Bps = 2;           // bytes per sample, 1 ... 3
    std::int32_t Lfft = 4096;       // FFT length in frames, a power of two 256 ... 16384
    std::int32_t Iwin = 4;          // window: 0 rectangle ... 5 Blackman-Harris
    std::int32_t Fl = 70;           // floor of the spectrum level scale, dB
    std::int32_t Ra = 70;           // range of the spectrum level scale, dB
    float Fmin = 0.0f;              // lower end of the spectrum axis, Hz
    float Fmax = 22050.0f;          // upper end of the spectrum and sonagram displays, Hz
    std::int32_t Pmax = 50;         // waveform full scale, percent of the converter's (100, 50, 25)
    double Rmin = 36.0;             // depth of the level bars, dB below full scale
    std::int32_t FftXScale = 1;     // spectrum axis: 0 linear, 1 logarithmic, 2 Bark
    std::int32_t FftPeakHold = 1;   // spectrum peak hold: 0 none, 1 auto, 2 max, 3 mean
};
