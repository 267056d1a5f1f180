/*
 * Presents a numpy array to the sound readers as a stored file. The constructor checks shape and
 * rate, lets storable pick the format flags and a C-contiguous array, and derives the record from
 * that array, not from the caller's. store then copies the bytes into an in-memory file whose
 * descriptor goes into the same record; it works on plain memory, so it can run without the GIL.
 */
#include "ArraySound.h"

#include "toolkit/SfChannelReader.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace py = pybind11;

namespace {

// The array as stored samples: its own dtype where the readers decode it.
py::array storable(const py::array &samples, std::uint32_t &fmt)
{
    const py::dtype type = samples.dtype();
    const char kind = type.kind();
    const py::ssize_t size = type.itemsize();
    fmt = SF_PCM;
    if (kind == 'i' && size == 1)
        fmt |= SF_SIGNED8;
    else if (kind == 'f' && (size == 4 || size == 8))
        fmt |= SF_FLOAT;
    else if (!(kind == 'u' && size == 1) && !(kind == 'i' && (size == 2 || size == 4)))
        throw std::invalid_argument("samples must be int8, uint8, int16, int32, float32 or float64, not " +
                                    py::str(static_cast<const py::handle &>(type)).cast<std::string>());
    if (fmt & SF_FLOAT)
        return py::array_t<float, py::array::c_style | py::array::forcecast>::ensure(samples);
    return py::array::ensure(samples, py::array::c_style);
}

} // namespace

ArraySound::ArraySound(const py::array &samples, double sampleRate)
{
    if (samples.ndim() < 1 || samples.ndim() > 2)
        throw std::invalid_argument("samples must be a 1-D array or a 2-D array of frames x channels");
    // The negated comparison also turns away NaN, for which >= is false.
    if (!(sampleRate >= 1.0) || sampleRate > INT32_MAX || sampleRate != std::floor(sampleRate))
        throw std::invalid_argument("sample_rate must be a whole number of Hz from 1");
    m_samples = storable(samples, m_rec.fmt);
    m_rec.len = m_samples.shape(0);
    m_rec.nch = m_samples.ndim() == 2 ? static_cast<int32_t>(m_samples.shape(1)) : 1;
    // The channel limit is tested on the uncast shape, since 2^32 + 1 columns would have become 1
    // in the int32 field.
    if (m_rec.len < 1 || m_rec.nch < 1 || (m_samples.ndim() == 2 && m_samples.shape(1) > 65535))
        throw std::invalid_argument("samples must hold at least one frame of 1 to 65535 channels");
    m_rec.sr = static_cast<int32_t>(sampleRate);
    // Taken from the converted array: stereo float64 input was narrowed to float32, so bps is 4
    // and bpf is 8.
    m_rec.bps = static_cast<int32_t>(m_samples.itemsize());
    m_rec.bpf = m_rec.bps * m_rec.nch;
}

ArraySound::~ArraySound()
{
    if (m_rec.fd >= 0)
        ::close(m_rec.fd);
}

void ArraySound::store()
{
    m_rec.fd = ::memfd_create("orux-samples", MFD_CLOEXEC);
    if (m_rec.fd < 0)
        throw std::bad_alloc();
    const auto *bytes = static_cast<const char *>(m_samples.data());
    const auto size = static_cast<std::size_t>(m_samples.nbytes());
    // write may take fewer bytes than asked, so the loop goes on from done until the whole array
    // is stored.
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(m_rec.fd, bytes + done, size - done);
        if (wrote <= 0)
            throw std::bad_alloc();
        done += static_cast<std::size_t>(wrote);
    }
}
