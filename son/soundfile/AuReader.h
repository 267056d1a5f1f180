// Reader of Sun/NeXT AU headers. Any thread, one record at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Looks at the file open in rec.fd; clears rec.fmt first. Writes sr, ofs and
// nch from the header before judging the encoding, so that a refused
// encoding leaves them for the raw-format dialog. Linear encodings 2 to 5
// (8 to 32 bits) are recognised with fmt = SF_PCM | SF_SWAP, plus SF_SIGNED8
// for 8 bits; other encodings give NotMine with the "not supported" or
// "unknown" message. A data size of 0xFFFFFFFF means "up to the end of the
// file"; no length runs past the file's end. Unusable channel counts, rates
// or data offsets are refused with a message.
SfReaderResult readAuHeader(SfRecord &rec);
