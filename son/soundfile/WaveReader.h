// Reader of RIFF/WAVE headers. UI thread or any thread, one record at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Looks at the file open in rec.fd. Recognised: nch, sr, bps, bpf, ofs, len
// set and fmt = SF_PCM | SF_WAVE, plus SF_FLOAT for 32-bit float samples.
// Integer PCM of 1 to 32 bits (12 bits read as 2 bytes, 20 as 3) and 32-bit
// floats (format tag 3, or 0xFFFE with the float sub-format) are read;
// other encodings, 64-bit floats and headers without channels, sample bits
// or sampling rate are refused with a message. Any failure may leave the
// nch, sr, bps and bpf of the format chunk in rec.
SfReaderResult readWaveHeader(SfRecord &rec);
