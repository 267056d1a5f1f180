// What sfanalyze prints and writes.
#pragma once

#include "SonagramComputation.h"
#include "SfSpectrumComputation.h"
#include "AnalysisValues.h"

#include <cstdio>
#include <string>

// "column\tframe\trms_db", then per column its index, first frame and RMS
// in dB (%.9g).
void printSonagramTable(std::FILE *out, const SfSonagram &son, const SfAnalysisRegion &region);

// The levels in dB as a table with comment lines naming origin and the
// settings, delimited as path's extension says, replacing path only once
// whole. False, with the reason in error, when it could not be written.
bool writeSonagramLevels(const std::string &path, const SfSonagram &son, const ValueOrigin &origin,
                         std::string &error);

// The grey image as binary PGM (P5, width x height, maxval 255), each pixel
// 255 - index, highest bin in the top row. Written beside path and renamed
// over it, so a failed write leaves an existing file as it was. False when
// the file could not be written.
bool writeSonagramPgm(const std::string &path, const SfSonagram &son);

// "bin\tfrequency_hz\tlevel" (plus "\tsmoothed"), then one row per bin
// 0 .. Lfft/2 - 1 with its frequency k sr / Lfft (%.9g).
void printSpectrumTable(std::FILE *out, const SfSpectrumResult &spectrum, int sr);
