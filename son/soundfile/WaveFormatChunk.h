// The format chunk shared by the WAVE family (RIFF/WAVE, RF64, BW64,
// Wave64): channels, rate, sample width and encoding. Any thread, one record
// at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Reads the format chunk whose body of bodyBytes starts at byte body of fd.
// Recognised: nch, sr, bps, bpf set and flags = SF_PCM | SF_WAVE, plus
// SF_FLOAT for 32-bit floats; the caller then finds the samples. NotMine
// when the body is shorter than 16 bytes or cannot be read. Integer PCM of
// 1 to 32 bits (12 bits read as 2 bytes, 20 as 3) and 32-bit floats (format
// tag 3, or 0xFFFE with the float sub-format) are read; other encodings,
// 64-bit floats and headers without channels, sample bits or sampling rate
// are refused with a message, possibly with nch, sr, bps and bpf written.
SfReaderResult readWaveFormat(int fd, int64_t body, int64_t bodyBytes, SfRecord &rec, uint32_t &flags);

// Where the format chunk's body and the data chunk's body lie.
struct WaveChunks {
    int64_t formatBody = 0;
    uint64_t formatBytes = 0;
    int64_t dataBody = 0;
    uint64_t dataBytes = 0; // as stated; may run past the end of the file
};

// readWaveFormat on the format chunk, then ofs, len (the stated data, but
// no more whole frames than the file of fileBytes holds) and fmt.
SfReaderResult readWaveChunks(int fd, const WaveChunks &chunks, int64_t fileBytes, SfRecord &rec);
