// Opening, describing and transferring sound-file bytes.
#include "OruxDsp.h"

#include "frameCount.h"
#include "positionalIo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int32_t defaultChannels = 2;
constexpr int32_t defaultBytesPerSample = 2;
constexpr int32_t defaultRate = 48000;
// 9 is SF_PCM plus the bit 8, so a raw record starts without SF_WAVE and SF_SWAP.
constexpr uint32_t defaultFlags = 9;
constexpr mode_t newFilePermissions = S_IRUSR | S_IWUSR;

// The canonical 44-byte RIFF/WAVE header: fmt chunk first, data at 44.
constexpr size_t waveHeaderSize = 44;
constexpr int16_t wavePcmTag = 1;

// The cast keeps the sign: bytes ff ff give -1, so a channel count or block alignment above 32767
// turns negative and fails the check for values below 1.
int16_t le16(const unsigned char *p)
{
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened to unsigned before its shift, since a top byte of 128 or more would
// otherwise be shifted into the sign bit of an int.
int32_t le32(const unsigned char *p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Takes the format from a canonical WAVE header. A header without channels
// or block alignment cannot describe frames, so the file stays raw.
void applyWaveHeader(SfHeader *h)
{
    unsigned char head[waveHeaderSize];
    if (orux::dsp::readAt(h->fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head))
        return;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return;
    const int32_t channels = le16(head + 22);
    const int32_t blockAlign = le16(head + 32);
    if (channels < 1 || blockAlign < 1)
        return;
    // Fields change only from here on, after every check has passed, so a rejected header leaves
    // the raw format whole.
    h->ofs = waveHeaderSize;
    h->sr = le32(head + 24);
    h->nch = channels;
    h->bpf = blockAlign;
    // Block alignment 4 with 2 channels gives 2 bytes per sample.
    h->bps = blockAlign / channels;
    if (le16(head + 20) == wavePcmTag)
        h->fmt |= SF_PCM;
    h->fmt |= SF_WAVE;
}

} // namespace

extern "C" {

unsigned conInitHead(SfHeader *h, const char *name)
{
    h->nch = defaultChannels;
    h->bps = defaultBytesPerSample;
    h->bpf = defaultChannels * defaultBytesPerSample;
    h->sr = defaultRate;
    h->ofs = 0;
    h->fmt = defaultFlags;
    h->fd = -1;
    // The limit of 259 leaves room for the terminator: a 300-character name is cut to 259 and the
    // function returns 260.
    const size_t length = strnlen(name, sizeof h->name - 1);
    std::memcpy(h->name, name, length);
    h->name[length] = '\0';
    return static_cast<unsigned>(length + 1);
}

int sfopen(SfHeader *h, int mode)
{
    int flags = 0;
    if (mode == 'r')
        flags = O_RDONLY;
    else if (mode == 'w')
        flags = O_RDWR | O_CREAT;
    else
        return h->fd != -1;
    // Without a terminator inside the array, open would read on into the fields behind the name.
    if (strnlen(h->name, sizeof h->name) == sizeof h->name) {
        h->fd = -1;
        return 0;
    }
    const int fd = ::open(h->name, flags | O_CLOEXEC, newFilePermissions);
    if (fd == -1) {
        h->fd = -1;
        return 0;
    }
    // The work is done on a copy, so a file rejected for its length leaves all of *h but fd
    // unchanged.
    SfHeader opened = *h;
    opened.fd = fd;
    applyWaveHeader(&opened);
    // Must follow applyWaveHeader, which may replace ofs and bpf: 1044 bytes with ofs 44 and bpf 4
    // give 250 frames.
    const int64_t frames = orux::dsp::frameCount(fd, opened.ofs, opened.bpf);
    if (frames > INT32_MAX) {
        // 32-bit frame positions cannot address the whole file; showing
        // only its first part would pass for all of it.
        ::close(fd);
        h->fd = -1;
        // Set after close, which may itself change errno.
        errno = EOVERFLOW;
        return 0;
    }
    opened.len = static_cast<int32_t>(frames);
    *h = opened;
    return 1;
}

int sfread(int fd, void *buffer, int size, long offset)
{
    if (size < 0) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(orux::dsp::readAt(fd, buffer, static_cast<size_t>(size), offset));
}

int sfwrite(int fd, const void *data, int size, long offset)
{
    if (size < 0) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(orux::dsp::writeAt(fd, data, static_cast<size_t>(size), offset));
}

int sfclose(int fd)
{
    return ::close(fd) == 0 ? 0 : -1;
}

int sfstat(int fd, struct stat *status)
{
    return ::fstat(fd, status) == 0 ? 0 : -1;
}

} // extern "C"
