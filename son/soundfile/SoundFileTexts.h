// Texts, names and numbers of the sound-file subsystem that a user can see:
// messages, the chooser and its settings, the raw-format dialog, progress
// texts and the overview cache's name and magic.
#pragma once

#include "resources/son/NumberFieldTexts.h"

#include <cstdint>

namespace soundfile_text {

// Header readers and openFile.
inline constexpr const char *kAuEncodingNotSupported = "This AU file encoding is not supported";
inline constexpr const char *kAuEncodingUnknown = "This AU file encoding is unknown";
inline constexpr const char *kDataFormatNotSupported = "This data format is not supported!";
inline constexpr const char *kWaveEncodingNotSupported = "This WAVE file encoding is not supported";
inline constexpr const char *kDoubleFloatNotSupported =
    "This WAVE file holds 64-bit floating-point samples, which are not supported";
inline constexpr const char *kBadFrameLayout =
    "The channel count or sample size in this file's header cannot be used";
inline constexpr const char *kBadSamplingRate = "The sampling rate in this file's header cannot be used";
inline constexpr const char *kPathTooLong = "The path of this file is too long (at most 259 bytes)";

// Overview envelopes.
inline constexpr const char *kOverviewFormatNotSupported = "File format not supported";
inline constexpr const char *kPrepareWav = "Prepare Wav %d%%";
inline constexpr const char *kPrepareRms = "Prepare Rms %d%%";

// Sound-file chooser and the two values it keeps below its settings key.
inline constexpr const char *kChooserKey = "Software\\Orux\\OruxSon";
inline constexpr const char *kInitialDirValue = "FOInitialDir";
inline constexpr const char *kFilterIndexValue = "FOFilterIndex";
inline constexpr const char *kDefaultInitialDir = "./";
inline constexpr const char *kChooserTitle = "Select Sound File";
// Its filters are in resources/son/FileDialogTexts.h.

// Raw-format dialog; its caption and explanation are in
// resources/son/FileDialogTexts.h.
inline constexpr const char *kRawFileName = "Filename: ";
inline constexpr const char *kRawRate = "Sr: ";
inline constexpr const char *kRawChannels = "Nch:";
inline constexpr const char *kRawSampleBytes = "Bps: ";
inline constexpr const char *kRawDataOffset = "DataOffset";
inline constexpr const char *kRawLsb = "LSB";
inline constexpr const char *kRawMsb = "MSB";
inline constexpr const char *kRawOk = "OK";
inline constexpr const char *kRawCancel = "Cancel";
using son_number_field::kEnterInteger;
using son_number_field::kEnterIntegerBetween;

// Overview cache beside the sound file.
inline constexpr const char *kCacheExtension = "sfv";
inline constexpr char kCacheMagic[4] = {'S', 'F', 'V', '1'};

} // namespace soundfile_text
