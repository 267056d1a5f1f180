// Reader of AIFF and AIFF-C files in any chunk layout: "COMM" and "SSND"
// wherever they stand, other chunks (COMT, MARK, INST, ID3 , FVER, ...)
// skipped. It runs after the fixed-layout AIFF reader. Any thread, one
// record at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Looks at the file open in rec.fd. Recognised: uncompressed integer samples
// of 1 to 32 bits, big-endian (AIFF, AIFF-C "NONE" and "twos": fmt SF_PCM |
// SF_SWAP) or little-endian (AIFF-C "sowt": fmt SF_PCM), plus SF_SIGNED8 for
// 8-bit samples, and big-endian 32-bit floats (AIFF-C "fl32": fmt SF_PCM |
// SF_SWAP | SF_FLOAT; another sample size is refused); sr is the 80-bit rate rounded to whole hertz; len is the
// frames that COMM states, SSND holds and the file really contains, whole
// frames only. Every chunk size is checked against the file size; nothing is
// read past its end. Other compression types, a missing COMM or SSND and
// more than 32 bits are NotMine; a header without channels, sample bits or a
// usable rate is refused with a message. Fields may be left written on
// failure.
SfReaderResult readAiffChunks(SfRecord &rec);
