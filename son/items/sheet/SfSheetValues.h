// What the analysis parameter sheet edits: the values of its three pages,
// filled from the settings store when it opens and written back after OK.
// Plain records; UI thread only.
#pragma once

#include <cstdint>
#include <string>

// One page of a spectral analysis (the "SON" or the "FFT" tab). Radio and
// list indices are -1 while nothing is selected.
struct SfFftPageValues {
    std::int32_t Lfft = 0;  // FFT length, samples
    std::int32_t Lwdw = 0;  // window length, samples
    std::int32_t Shift = 0; // hop, samples
    std::int32_t IWin = -1; // window function, 0 ... 5
    std::int32_t Floor = 0; // dB
    std::int32_t Range = 0; // dB
    float Fmin = 0.0f;      // Hz
    float Fmax = 0.0f;      // Hz
    // "FFT" tab only: the axes, the method and the cepstral cut-off.
    std::int32_t levelAuto = 0;      // 0 or 1
    std::int32_t levelScale = -1;    // 0 "Lin", 1 "Log"
    std::int32_t frequencyAuto = 0;  // 0 or 1
    std::int32_t frequencyScale = -1; // 0 "Lin", 1 "Log", 2 "Bark"
    std::int32_t Method = -1;        // 0 "Standard", 1 "CepSmooth", 2 "Masking"
    double CepFreq = 500.0;          // Hz
};

// The "General" tab.
struct SfGenPageValues {
    double referenceFrequency = 0.0; // frequency of the note A, Hz
    double cents = 0.0;              // correction of that frequency, cents
    std::int32_t notation = -1;      // 0 "US", 1 "GR"
    std::string dataLogPath;
    std::string chooserDir;          // where the data-log chooser starts, with a trailing '/'
    std::int32_t chooserFilterIndex = 0; // the chooser's filter, counted from 1
};

struct SfSheetValues {
    SfFftPageValues son;
    SfFftPageValues fft;
    SfGenPageValues general;
};
