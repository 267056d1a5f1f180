// Between the settings store and the sheet: the values the sheet opens with,
// and what OK writes back into the store and the profile. UI thread only.
#pragma once

#include "SfSheetValues.h"

#include <cstdint>
#include <functional>
#include <string>

class CSfParam;

// Told the data log's new path (".txt" rule applied) after OK, before the
// "General" section is saved; the application reopens its log there and
// answers whether it is open (the sheet goes on either way). The same type
// as the shell's hook, so both headers can meet in one file.
using DataLogReopen = std::function<bool(const std::string &path)>;

// The store as the sheet shows it: cents 0, radios and Auto checks from the
// axis flag words.
SfSheetValues sheetValuesOf(const CSfParam &store);

// Writes values into store in the order the program has always used: the
// sonagram record and "Son"; the spectrum record, axes, method, cut-off and
// "Fft"; the RMS settings unchanged and "Rms"; Btf (the frequency moved by
// the cents, kept as the six significant digits the profile holds) and Btn;
// the data-log path (an empty one keeps the store's), chooser folder and
// filter; reopenDataLog (may be empty); "General". A list or radio without a selection keeps the store's
// value. Profile write failures go unreported.
void acceptSheetValues(const SfSheetValues &values, CSfParam &store, const DataLogReopen &reopenDataLog);

// Radio index of an axis flag word: the lowest set bit among bits 0-2, -1
// when none is set.
std::int32_t axisRadioIndex(std::uint32_t flags);

// Axis flag word of a radio index (-1: no scale bit) and an Auto check.
std::uint32_t axisFlags(std::int32_t radioIndex, std::int32_t autoCheck);

// path with ".txt" appended when its file name has no extension; a path
// without a file name (empty, or ending in '/') stays as it is.
std::string dataLogFileName(const std::string &path);
