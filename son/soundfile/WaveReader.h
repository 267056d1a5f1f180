// Reader of RIFF/WAVE headers. UI thread or any thread, one record at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Looks at the file open in rec.fd. Recognised: nch, sr, bps, bpf, ofs, len
// set and fmt = SF_PCM | SF_WAVE, plus SF_FLOAT for 32-bit float samples
// (the encodings of readWaveFormat). Any failure may leave the nch, sr, bps
// and bpf of the format chunk in rec.
// A data size of 0xFFFFFFFF, or a data chunk that ends before the end of a
// file longer than a RIFF size can describe (4 GiB + 8 bytes), is what a
// recorder that kept writing past 4 GiB leaves: the data then runs to the
// end of the file and rec.notes gets kSfNoteDataToFileEnd.
SfReaderResult readWaveHeader(SfRecord &rec);
