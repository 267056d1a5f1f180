// The analysis program's sound record: the common SfHeader fields followed by
// the program's own overview buffer, head-bar method and task region.
// Owned by its CSfHead; read by the views, the player and the head bar.
#pragma once

#include "OruxDsp.h" // SF_PCM, SF_WAVE, SF_SWAP and the positional file access
#include "SfTask.h"
#include "toolkit/SfChannelReader.h" // SF_FLOAT, SF_SIGNED8: the sample decoding lives there

#include <cstdint>

// What the head bar shows: its "&Wav" and "&Rms" command ids.
inline constexpr int32_t kHeadMethodWave = 32795; // waveform envelope
inline constexpr int32_t kHeadMethodRms = 32794;  // RMS envelope

// Bits of SfRecord::notes: what a header reader had to assume about a file.
// The data size of a WAVE file was unset or overflowed (a recorder kept
// writing past 4 GiB): the samples were taken to the end of the file, whole
// frames only.
inline constexpr uint32_t kSfNoteDataToFileEnd = 1;

struct SfRecord {
    char name[260] = {};       // path, NUL-terminated
    int32_t fd = -1;           // open descriptor, -1 when closed
    int32_t sr = 0;            // sampling rate, Hz
    int64_t ofs = 0;           // byte offset of the first frame
    int64_t len = 0;           // length in frames
    int32_t nch = 0;           // channels per frame
    int32_t bps = 0;           // bytes per sample
    int32_t bpf = 0;           // bytes per frame
    uint32_t fmt = 0;          // SF_PCM | SF_WAVE | SF_SWAP | SF_FLOAT | SF_SIGNED8
    float *overview = nullptr; // overview envelopes; null until prepared; owned by CSfHead
    int32_t headMethod = kHeadMethodWave; // head-bar display: kHeadMethodWave or kHeadMethodRms
    SfTask task;               // the file's own task region
    uint32_t notes = 0;        // kSfNote... bits set by the header reader
};
