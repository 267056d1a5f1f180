// Reader of Sony Wave64 files: the WAVE layout with 16-byte GUIDs for chunk
// identifiers and 64-bit little-endian chunk sizes that count the chunk's
// own 24-byte header; chunks start on 8-byte boundaries. Any thread, one
// record at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Looks at the file open in rec.fd (the riff and wave GUIDs). Recognised:
// the fields of readWaveHeader, the data as long as its chunk states but no
// more whole frames than the file holds. NotMine without a format or data
// chunk, or at a chunk size below 24 before both were found; the format
// chunk's refusals are readWaveFormat's.
SfReaderResult readWave64Header(SfRecord &rec);
