// What sfanalyze prints and writes.
#pragma once

#include "ChannelLevels.h"
#include "SonagramComputation.h"
#include "SfSpectrumComputation.h"
#include "AnalysisValues.h"
#include "TableText.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// "column\tframe\trms_db", then per column its index, first frame and RMS
// in dB (%.9g).
void printSonagramTable(std::FILE *out, TableFormat format, const SfSonagram &son, const SfAnalysisRegion &region);

// The levels in dB as a table with comment lines naming origin and the
// settings, delimited as path's extension says, replacing path only once
// whole. False, with the reason in error, when it could not be written.
bool writeSonagramLevels(const std::string &path, const SfSonagram &son, const ValueOrigin &origin,
                         std::string &error);

// "bin\tfrequency_hz\tlevel" (plus "\tsmoothed"), then one row per bin
// 0 .. Lfft/2 - 1 with its frequency k sr / Lfft (%.9g).
void printSpectrumTable(std::FILE *out, TableFormat format, const SfSpectrumResult &spectrum, int sr);

// "channel\tpeak_db\trms_db\tdc_offset\tclipped", one row per channel:
// levels in dB of full scale, the DC offset as a fraction of full scale.
void printLevelsTable(std::FILE *out, TableFormat format, const std::vector<SfChannelLevels> &levels);

// Writes path + ".part" with write and renames it over path, so a failed or
// interrupted write never leaves a partial path and leaves an existing one as
// it was. False (and no ".part" left) when write returned false or a write,
// the close or the rename failed.
bool replaceFile(const std::string &path, const std::function<bool(std::FILE *)> &write);

// The grey image as binary PGM (P5, width x height, maxval 255), each pixel
// 255 - index, highest bin in the top row, through replaceFile. False when
// the file could not be written.
bool writeSonagramPgm(const std::string &path, const SfSonagram &son);
