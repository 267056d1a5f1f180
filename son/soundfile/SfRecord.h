// The analysis program's sound record: the common SfHeader fields followed by
// the program's own overview buffer, head-bar method and task region.
// Owned by its CSfHead; read by the views, the player and the head bar.
#pragma once

#include "OruxDsp.h" // SF_PCM, SF_WAVE, SF_SWAP and the positional file access
#include "SfTask.h"

#include <cstdint>

struct SfRecord {
    char name[260] = {};       // path, NUL-terminated
    int32_t fd = -1;           // open descriptor, -1 when closed
    int32_t sr = 0;            // sampling rate, Hz
    int32_t ofs = 0;           // byte offset of the first frame
    int32_t len = 0;           // length in frames
    int32_t nch = 0;           // channels per frame
    int32_t bps = 0;           // bytes per sample
    int32_t bpf = 0;           // bytes per frame
    uint32_t fmt = 0;          // format flags
    float *overview = nullptr; // overview envelopes; null until prepared; owned by CSfHead
    int32_t headMethod = 32795; // head-bar display: 32795 waveform, 32794 RMS envelope
    SfTask task;               // the file's own task region
};
