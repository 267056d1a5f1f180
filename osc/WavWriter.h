// The WAV file of a recording: the 44-byte header of the capture format and
// the safe write of the store behind it. No Qt.
#pragma once

#include "osc/RecordStore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace osc {

inline constexpr std::size_t kWavHeaderBytes = 44;

// The most data bytes a WAV header can describe (its RIFF length is 32 bits),
// in whole frames of blockAlign bytes.
std::uint64_t wavDataLimit(int blockAlign);

// The header of a file holding dataBytes of samples in format, followed by
// trailerBytes of further chunks.
std::array<std::byte, kWavHeaderBytes> wavHeader(std::uint32_t dataBytes, const WavFormat &format,
                                                 std::uint32_t trailerBytes = 0);

// The chunks that mark gaps after the data: a "cue " point at each gap's
// first frame and a "LIST" "adtl" with its label; none without gaps.
std::vector<std::byte> wavGapChunks(const std::vector<GapMark> &gaps);

// Writes the header, every byte of store and its gap marks (after a pad byte
// when the data's length is odd) to a new file beside path,
// flushes it to the disk and renames it over path, so that path is either
// the whole recording or what it was before. Empty on success, else why not.
std::string saveWav(const RecordStore &store, const std::string &path, const WavFormat &format);

} // namespace osc
