// Reader of RF64 and BW64 files: RIFF/WAVE with 64-bit sizes. The first
// chunk, "ds64", holds the 64-bit sizes of the whole file, of the data and
// the sample count, and a table of the 64-bit sizes of other chunks; a
// chunk whose 32-bit size is 0xFFFFFFFF takes its size from there (the data
// chunk from the data size, others from the table). Any thread, one record
// at a time.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

// Looks at the file open in rec.fd ("RF64" or "BW64", then "WAVE").
// Recognised: the fields of readWaveHeader, with the data size from ds64
// when the data chunk's own size is 0xFFFFFFFF, else from the data chunk;
// never more whole frames than the file holds. NotMine without ds64 first,
// "fmt " or "data", or when a chunk on the way has a size that neither
// field nor table gives; the format chunk's refusals are readWaveFormat's.
SfReaderResult readRf64Header(SfRecord &rec);
