/*
 * Sets up and refills the single frame buffer that the visiting loop reads from.
 */
#include "FrameStream.h"

#include "toolkit/SfChannelReader.h"

#include <new>

FrameStream::FrameStream(int fd, int64_t ofs, int64_t bpf, int64_t bufferBytes)
    : m_fd(fd), m_ofs(ofs), m_bpf(bpf), m_capacity(std::max<int64_t>(1, bufferBytes / bpf)),
      m_buffer(new (std::nothrow) unsigned char[m_capacity * bpf])
{
}

bool FrameStream::fill(int64_t firstFrame)
{
    m_first = firstFrame;
    // Dividing drops a trailing partial frame; zero whole frames ends the visit.
    m_frames = sfReadFully(m_fd, m_buffer.get(), m_capacity * m_bpf, m_ofs + firstFrame * m_bpf) / m_bpf;
    return m_frames > 0;
}
