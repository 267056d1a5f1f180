// Reader of AIFF headers in the fixed minimal layout: "COMM" with its
// 18-byte body at 12, "SSND" right after it at 38. Any thread, one record
// at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Looks at the file open in rec.fd. Recognised: nch, bps (1 to 4 from 1 to
// 32 bits), sr (from the top 16 bits of the 80-bit rate), ofs, bpf, len
// (the COMM frame count, no more than the file holds) and fmt = SF_PCM |
// SF_SWAP, plus SF_SIGNED8 for 8-bit samples. AIFF-C, other chunks before
// "SSND" and more than 32 bits are NotMine; a header without channels,
// sample bits or a usable rate is refused with a message. nch may be left
// written on failure.
SfReaderResult readAiffHeader(SfRecord &rec);
