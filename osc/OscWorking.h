// The capture engine's working copy of the settings, taken at every start,
// so that the dialog can change COscParams while buffers are in flight.
#pragma once

#include <cstdint>

namespace osc {

struct OscWorking {
    int sr = 44100;        // frames per second
    int nch = 2;           // channels
    int bps = 2;           // bytes per sample
    int blockAlign = 4;    // nch × bps, bytes per frame
    int device = -1;       // input device number, -1 the default
    bool mixer = false;    // the device answers a capability query
    int pictures = 1;      // FFT blocks per buffer
    int lfft = 4096;       // frames analysed per buffer
    int iwin = 4;          // window type
    double fl = 70.0;      // spectrum floor, dB
    double ra = 70.0;      // spectrum range, dB
    double fmin = 0.0;     // Hz
    double fmax = 22050.0; // Hz
    int pmax = 50;         // waveform full scale, percent
    double rmin = 36.0;    // level-bar depth, dB
    int fftXScale = 1;     // 0 Lin, 1 Log, 2 Bark
    int fftPeakHold = 1;   // 0 None, 1 Auto, 2 Max, 3 Mean

    // Frames of one capture buffer.
    int bufferFrames() const { return lfft * pictures; }
};

} // namespace osc
