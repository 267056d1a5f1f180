// The block player's worker thread: fills the ring, refills each block the
// device hands back, follows the play position and closes the device.
#include "CSfPlay.h"

#include "PlayRing.h"
#include "resources/son/PlayProfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>

using orux::audio::AudioError;

namespace {

void fillSlot(PlayRing::Slot &slot, PlayRegion &region, std::int64_t blockSize)
{
    const PlayRegion::Fill fill = region.fill(slot.buffer.get(), blockSize);
    slot.block.length = fill.length;
    slot.last = fill.last;
}

} // namespace

void CSfPlay::run()
{
    const std::int64_t blockSize = m_region.blockSize(m_playing.BlockLength);
    const std::chrono::milliseconds refresh(std::max(m_playing.DisplayRefresh, son_play::kMinDisplayRefresh));
    PlayRing ring;
    bool running = !(m_loop && blockSize < son_play::kMinLoopBlockBytes);
    while (running) {
        const std::optional<PlayEvent> event = m_events.waitAny(
            {PlayEvent::Stop, PlayEvent::Start, PlayEvent::BlockDone, PlayEvent::Closed, PlayEvent::Error}, refresh);
        if (!event) {
            updatePosition();
            post(PlayCode::Refresh);
            continue;
        }
        switch (*event) {
        case PlayEvent::Stop:
            m_stopping = true;
            if (m_device)
                stopDevice();
            else
                running = false;
            break;
        case PlayEvent::Start:
            // A stop that came first has closed the device already.
            if (!m_stopping)
                startRing(ring, blockSize);
            break;
        case PlayEvent::BlockDone:
            for (std::uint32_t done = m_listener.takeDone(); done > 0; --done)
                blockDone(ring);
            break;
        case PlayEvent::Closed:
            updatePosition();
            post(PlayCode::Closed);
            ring.clear();
            running = false;
            break;
        case PlayEvent::Error:
        case PlayEvent::Finished:
            running = false;
            break;
        }
    }
    // Ending without a stop (a looping region too short to play) leaves the
    // device open; destroying it closes it.
    m_device.reset();
    m_events.set(PlayEvent::Finished);
}

void CSfPlay::startRing(PlayRing &ring, std::int64_t blockSize)
{
    post(PlayCode::Started);
    for (std::int32_t i = 0; i < m_playing.BlockNumber && ring.add(blockSize); ++i) {
        PlayRing::Slot &slot = ring[ring.size() - 1];
        fillSlot(slot, m_region, blockSize);
        if (slot.last)
            break;
    }
    if (ring.size() == 0) {
        m_events.set(PlayEvent::Stop);
        return;
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        updatePosition();
        if (m_device->queue(ring[i].block) != AudioError::None) {
            m_events.set(PlayEvent::Stop);
            return;
        }
        m_lastQueued = ring[i].last;
        post(PlayCode::Queued);
    }
    updatePosition();
    post(PlayCode::Queued);
}

void CSfPlay::blockDone(PlayRing &ring)
{
    updatePosition();
    post(PlayCode::BlockDone);
    if (m_stopping || ring.size() == 0)
        return;
    PlayRing::Slot &slot = ring.current();
    if (slot.last) {
        m_stopping = true;
        m_events.set(PlayEvent::Stop);
        return;
    }
    // Once the region's end is with the device, the other blocks stay idle.
    if (!m_lastQueued) {
        fillSlot(slot, m_region, ring.blockSize());
        if (m_device->queue(slot.block) != AudioError::None) {
            m_stopping = true;
            m_events.set(PlayEvent::Stop);
            return;
        }
        m_lastQueued = slot.last;
    }
    ring.advance();
}

void CSfPlay::stopDevice()
{
    m_device->reset(); // hands every queued block back; a failure changes nothing here
    const AudioError closed = m_device->close();
    m_device.reset();
    if (closed != AudioError::None)
        m_events.set(PlayEvent::Error);
}

void CSfPlay::updatePosition()
{
    std::uint64_t frames = 0;
    if (!m_device || m_device->position(frames) != AudioError::None)
        return;
    double time = m_startTime + static_cast<double>(frames) / m_playbackRate;
    // A looping region starts over, and so does its play time.
    const double span = m_endTime - m_startTime;
    if (m_loop && time > m_endTime && span > 0.0)
        time = m_startTime + std::fmod(time - m_endTime, span);
    m_currentTime.store(time);
}

void CSfPlay::post(PlayCode code) const
{
    const PlayPosition position{m_file, m_currentTime.load()};
    for (QObject *target : {m_target1, m_target2})
        if (target)
            QCoreApplication::postEvent(target, new PlayPositionEvent(code, position));
}
