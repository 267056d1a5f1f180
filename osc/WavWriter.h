// The WAV file of a recording: the header of the capture format (the
// 44-byte WAV header, or RF64 for a take past the WAV sizes) and the safe
// write of the store behind it. No Qt.
#pragma once

#include "osc/RecordStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace osc {

inline constexpr std::size_t kWavHeaderBytes = 44;
inline constexpr std::size_t kRf64HeaderBytes = 80;

// The most bytes a take may hold, in frames of blockAlign bytes: as many
// frames as a cue point can name (2^32 - 1), over 12 hours at 96000 Hz.
std::uint64_t takeByteLimit(int blockAlign);

// The header of a file holding dataBytes of samples in format, followed by
// trailerBytes of further chunks: the 44-byte WAV header while the file's
// length fits its 32-bit fields, else the 80-byte RF64 header ("RF64",
// "WAVE", "ds64" with the 64-bit lengths and frame count, "fmt ", "data").
std::vector<std::byte> wavHeader(std::uint64_t dataBytes, const WavFormat &format, std::uint64_t trailerBytes = 0);

// The chunks that mark gaps after the data: a "cue " point at each gap's
// first frame and a "LIST" "adtl" with its label; none without gaps.
std::vector<std::byte> wavGapChunks(const std::vector<GapMark> &gaps);

// Writes the header, every byte of store and its gap marks (after a pad byte
// when the data's length is odd) to a new file beside path, leaving holes
// of the store as holes,
// flushes it to the disk and renames it over path, so that path is either
// the whole recording or what it was before. Empty on success, else why not.
std::string saveWav(const RecordStore &store, const std::string &path, const WavFormat &format);

} // namespace osc
