// Front-to-back reader of whole frames of a sound file through one buffer,
// for the overview passes: blocks are asked for in rising order, and a
// block that the buffer already holds (or partly holds) is not read again.
// One object per pass; one thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

class FrameStream {
public:
    // Frames of bpf bytes from byte ofs of the open file fd, read bufferBytes
    // (at least one frame) at a time.
    FrameStream(int fd, int64_t ofs, int64_t bpf, int64_t bufferBytes);

    // False when the buffer could not be allocated.
    bool valid() const { return m_buffer != nullptr; }

    // Calls use(const unsigned char *frames, int64_t n) for consecutive
    // pieces of frames [start, start + count) as far as the file holds them.
    // Returns the frames handed over.
    template <typename Use>
    int64_t visit(int64_t start, int64_t count, Use &&use)
    {
        int64_t done = 0;
        while (done < count) {
            const int64_t at = start + done;
            if ((at < m_first || at >= m_first + m_frames) && !fill(at))
                break;
            const int64_t n = std::min(count - done, m_first + m_frames - at);
            use(m_buffer.get() + (at - m_first) * m_bpf, n);
            done += n;
        }
        return done;
    }

private:
    bool fill(int64_t firstFrame);

    int m_fd;
    int64_t m_ofs;
    int64_t m_bpf;
    int64_t m_capacity; // frames
    std::unique_ptr<unsigned char[]> m_buffer;
    int64_t m_first = 0;  // frame index of the buffer's first frame
    int64_t m_frames = 0; // whole frames in the buffer
};
