// A sparse 16-bit mono AU file of more than 2^31 frames (over 4 GiB on
// paper, a few blocks on disk): silence with one second of a 1 kHz tone
// whose first frame lies past frame 2^31 and past byte 4 GiB. The data size
// is "unknown", so the readers take the data to the end of the file. Test
// code only.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

namespace long_sparse {

inline constexpr int kRate = 48000;
inline constexpr double kToneHz = 1000.0;
inline constexpr std::int64_t kDataOffset = 24;
inline constexpr std::int64_t kToneFrame = (std::int64_t{1} << 31) + (std::int64_t{1} << 20);
inline constexpr std::int64_t kToneFrames = kRate;
// A few head-bar pixels of silence follow the tone.
inline constexpr std::int64_t kFrames = kToneFrame + (std::int64_t{1} << 24);

// Writes the file as name in TMPDIR; its path, empty on failure.
inline std::string makeLongSparseAu(const std::string &name)
{
    const char *tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp != nullptr ? tmp : "/tmp") + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return {};
    const unsigned char head[kDataOffset] = {'.', 's', 'n', 'd', 0, 0, 0, kDataOffset, 0xff, 0xff, 0xff, 0xff,
                                             0, 0, 0, 3, 0, 0, kRate >> 8, kRate & 0xff, 0, 0, 0, 1};
    std::vector<unsigned char> tone(2 * kToneFrames);
    for (std::int64_t i = 0; i < kToneFrames; ++i) {
        const auto v = static_cast<std::int16_t>(std::lround(16000.0 * std::sin(2.0 * M_PI * kToneHz * i / kRate)));
        tone[2 * i] = static_cast<unsigned char>(static_cast<std::uint16_t>(v) >> 8);
        tone[2 * i + 1] = static_cast<unsigned char>(v & 0xff);
    }
    const bool ok = ::pwrite(fd, head, sizeof head, 0) == kDataOffset &&
                    ::pwrite(fd, tone.data(), tone.size(), kDataOffset + 2 * kToneFrame) ==
                        static_cast<ssize_t>(tone.size()) &&
                    ::ftruncate(fd, kDataOffset + 2 * kFrames) == 0;
    return ::close(fd) == 0 && ok ? path : std::string();
}

} // namespace long_sparse
