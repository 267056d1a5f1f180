// The task region of an item: what part of which channel an analysis covers,
// plus the head-bar pixels and band selection that travel with it.
// Fourteen 32-bit words; callers pass a zeroed record to GetTask.
#pragma once

#include <cstdint>

struct SfTask {
    int32_t start = 0;     // first frame of the region
    int32_t end = 0;       // last frame of the region
    int32_t channel = 0;   // 0-based
    int32_t left = 0;      // head-bar pixels (sound files only)
    int32_t right = 0;
    int32_t playCursor = 0; // head-bar x of the play cursor (sound files only)
    int32_t reserved[3] = {0, 0, 0};
    int32_t flags = 0;     // spectra: selection flags; sonagrams, waveforms: cursor flags
    float bandLow = 0.0f;  // Hz, spectra with a selected band only
    float bandHigh = 0.0f; // Hz
    float bandLowLevel = 0.0f;  // dB
    float bandHighLevel = 0.0f; // dB
};

static_assert(sizeof(SfTask) == 14 * 4, "SfTask is fourteen 32-bit words");

// Selection flag of a spectrum whose view holds a selected frequency band.
inline constexpr int32_t kSfTaskBandSelected = 0x400;
