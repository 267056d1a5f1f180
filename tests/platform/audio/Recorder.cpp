/*
 * Captures an input device into one growing vector of samples. The constructor queues all blocks,
 * starts the device and then the thread; run() takes each filled block from the log, copies its
 * samples and queues it again. Test threads wait on m_grown for the vector to reach a size, and
 * m_mutex guards it.
 */
#include "Recorder.h"

namespace orux::audio {

namespace {
constexpr std::size_t kBlocks = 16;
// Sixteen blocks of 2048 frames hold about 0.74 s at 44100 Hz, which is how far the thread may
// lag.
constexpr std::size_t kBlockFrames = 2048;
} // namespace

Recorder::Recorder(AudioBackend &backend, int device, const PcmFormat &format)
    : m_samplesPerSecond(std::size_t(format.rate) * format.channels)
    , m_buffers(kBlocks, std::vector<std::int16_t>(kBlockFrames * format.channels)), m_blocks(kBlocks)
{
    // The first failure skips all later steps and stays in m_error; no thread is started then.
    m_error = backend.openInput(device, format, m_log, m_input);
    for (std::size_t i = 0; i < kBlocks && m_error == AudioError::None; ++i) {
        m_blocks[i].data = reinterpret_cast<std::byte *>(m_buffers[i].data());
        m_blocks[i].length = static_cast<std::uint32_t>(m_buffers[i].size() * sizeof(std::int16_t));
        m_error = m_input->queue(m_blocks[i]);
    }
    if (m_error == AudioError::None)
        m_error = m_input->start();
    if (m_error == AudioError::None)
        m_thread = std::thread(&Recorder::run, this);
}

Recorder::~Recorder()
{
    stop();
}

std::size_t Recorder::recorded() const
{
    const std::lock_guard lock(m_mutex);
    return m_samples.size();
}

bool Recorder::waitForSamples(std::size_t samples, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_grown.wait_for(lock, timeout, [&] { return m_samples.size() >= samples; });
}

bool Recorder::waitUntilFlowing() const
{
    // For stereo, 8192 samples are 4096 frames, or two full blocks.
    return waitForSamples(8192, std::chrono::seconds(10));
}

bool Recorder::recordFor(double seconds) const
{
    const auto more = static_cast<std::size_t>(seconds * double(m_samplesPerSecond));
    // recorded() releases the mutex before waitForSamples locks it. At 44100 Hz stereo, half a
    // second adds 44100 samples.
    return waitForSamples(recorded() + more, std::chrono::seconds(10));
}

std::vector<std::int16_t> Recorder::stop()
{
    m_stopping = true;
    // The thread must end before the device is closed, since it queues blocks on it. Blocks handed
    // back by close are not added to the samples.
    if (m_thread.joinable())
        m_thread.join();
    if (m_input)
        m_input->close();
    const std::lock_guard lock(m_mutex);
    return m_samples;
}

void Recorder::run()
{
    while (!m_stopping) {
        // The short timeout lets the loop notice m_stopping even when no block arrives.
        AudioBlock *block = m_log.takeDone(std::chrono::milliseconds(20));
        if (!block)
            continue;
        const auto *samples = reinterpret_cast<const std::int16_t *>(block->data);
        {
            const std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), samples, samples + block->filled / sizeof(std::int16_t));
        }
        m_grown.notify_all();
        // Queued only after the copy, because the device may then overwrite the block.
        m_input->queue(*block);
    }
}

} // namespace orux::audio
