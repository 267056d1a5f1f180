// The test-tone program's settings: what the form shows and plays, with
// their defaults, and their place in the per-user settings store. UI thread.
#pragma once

#include "sigtone/ToneTypes.h"

namespace sigtone {

struct SigtoneSettings {
    int DeviceID = 0;            // device list entry: 0 the system default, k device k - 1
    double dB = 3.0;             // level below full scale, >= 0
    double Freq = 1000.0;        // Hz, >= 0
    ChannelMode Mode = ChannelMode::Stereo;
    ToneSignal Signal = ToneSignal::Sinus;
    int Sr = 5;                  // "Sampling Rate" entry, 0 ... 10 (5 = 44100 Hz)
    int BlockLength = 2;         // "Block Length" entry, 0 ... 6 (2 = 65536 bytes)
    LevelReference Rms = LevelReference::Rms;
    int Nch = 2;                 // channels, 1 or 2, set from Mode at START
    int Bps = 2;                 // bytes per sample; kept as stored, output is always 16-bit

    // Sampling rate in Hz and block length in bytes of the selected entries.
    int sampleRate() const;
    int blockBytes() const;
};

// Reads the values present under the program's key (creating the key when
// missing); a value that is missing or out of its range keeps its default.
// Freq and dB are read from texts and made non-negative.
SigtoneSettings loadSigtoneSettings();

// Writes all ten values: integers as 32-bit values, Freq and dB as "%g" texts.
void saveSigtoneSettings(const SigtoneSettings &settings);

} // namespace sigtone
