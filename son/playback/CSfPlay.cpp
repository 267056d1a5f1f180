/*
 * Starts and stops playback of a region of a sound on a worker thread. play() ends the previous
 * run, prepares the region, opens the device, arms the events and then starts the worker, each
 * step relying on the ones before it. stop() signals the worker through m_events and joins it, and
 * it runs before the targets or the region are replaced.
 */
#include "CSfPlay.h"

#include "MessageBox.h"
#include "SfRecord.h"
#include "platform/audio/DefaultBackend.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <system_error>

using namespace orux::audio;

namespace {

// A record the player can stream: frames of whole samples it can count with.
bool playable(const SfRecord &sound, std::int64_t first, std::int64_t last)
{
    // The rate check also protects the divisions by sr in play(). With nch 2 and bps 2, bpf must
    // be 4.
    return first >= 0 && last >= first && sound.sr > 0 && sound.nch > 0 && sound.bps > 0 && sound.bpf == sound.nch * sound.bps;
}

void showInformation(const QString &text)
{
    orux::messageBox(text, orux::MessageIcon::Information);
}

} // namespace

CSfPlay::CSfPlay()
{
    loadSettings();
}

CSfPlay::~CSfPlay()
{
    // The worker runs on this object's members, so it ends first. The destroyed() connections
    // capture this without a context object and would outlive the player unless setTargets() cut
    // them.
    stop();
    setTargets(nullptr, nullptr);
    saveSettings();
}

int CSfPlay::play(const SfRecord &sound, std::int64_t first, std::int64_t last, QObject *window1,
                  QObject *window2, bool loop, int channel)
{
    // Taken before m_file and m_currentTime are overwritten, so the old windows learn the sound
    // and position being left. Each gets its own event, because postEvent() takes ownership.
    const PlayPosition previous{m_file, m_currentTime.load()};
    for (QObject *window : {m_window1.data(), m_window2.data()})
        if (window)
            QCoreApplication::postEvent(window, new PlayPositionEvent(PlayCode::Request, previous));
    stop();

    setTargets(window1, window2);
    m_file = sound.fd;
    if (!playable(sound, first, last))
        return 0;
    // This run uses its own copy of the settings, so loading others into m_settings does not alter
    // it midway.
    m_playing = m_settings;
    // Times follow the file's own rate, not the playback rate: frame 22050 at 44100 is 0.5 s even
    // when PlayRatio is 50.
    m_startTime = static_cast<double>(first) / sound.sr;
    m_endTime = static_cast<double>(last) / sound.sr;
    m_currentTime = m_startTime;
    // In integers: a per-cent factor in floating point can land just below a
    // whole rate and truncate one frame per second short.
    m_playbackRate = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{sound.sr} * m_playing.PlayRatio / 100, 0, INT32_MAX));
    m_loop = loop;

    AudioDeviceInfo device;
    if (!findDevice(device))
        return 0;
    // A file with more channels than the device still plays, mixed to it.
    const int deviceChannels = std::min<int>(device.maxChannels, kMaxChannels);
    // Must precede openDevice(), which takes the channel count and sample size from the region.
    m_region = PlayRegion(sound, first, last, loop, m_playing.EightBitSigned == 1,
                          playChannels(sound.nch, deviceChannels, channel));
    if (openDevice() == 0)
        return 0;
    // Events stay set until taken, so a Stop or Finished left from an earlier run would act on
    // this one. They are cleared before the worker exists.
    m_events.set(PlayEvent::Start);
    for (const PlayEvent event :
         {PlayEvent::BlockDone, PlayEvent::Closed, PlayEvent::Stop, PlayEvent::Finished, PlayEvent::Error})
        m_events.reset(event);
    m_stopping = false;
    m_lastQueued = false;
    try {
        m_worker = std::thread(&CSfPlay::run, this);
    } catch (const std::system_error &) {
        // m_worker stays unjoinable when the thread cannot start, so a later stop() returns at
        // once; the opened device is released here.
        m_device.reset();
        return 0;
    }
    return 1;
}

bool CSfPlay::findDevice(AudioDeviceInfo &info) const
{
    AudioBackend &backend = defaultBackend();
    return !backend.devices(AudioDirection::Output).empty() &&
           backend.deviceInfo(AudioDirection::Output, m_playing.DeviceID, info) == AudioError::None;
}

int CSfPlay::openDevice()
{
    PcmFormat format;
    format.rate = static_cast<std::uint32_t>(m_playbackRate);
    format.channels = static_cast<std::uint16_t>(m_region.deviceChannels());
    format.bitsPerSample = static_cast<std::uint16_t>(m_region.deviceBitsPerSample());
    m_listener.clear();
    const AudioError error = defaultBackend().openOutput(m_playing.DeviceID, format, m_listener, m_device);
    if (error != AudioError::None) {
        const std::string_view text = audioErrorText(error);
        showInformation(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return 0;
    }
    return 1;
}

void CSfPlay::setTargets(QObject *window1, QObject *window2)
{
    // The old watches go first, so that the end of a former window no longer stops playback.
    QObject::disconnect(m_watch1);
    QObject::disconnect(m_watch2);
    m_window1 = window1;
    m_window2 = window2;
    m_target1 = window1;
    m_target2 = window2;
    // Direct: destroyed() comes while the window's memory still stands; the
    // posts that reach it before the worker ends are dropped with it.
    const auto watch = [this](QObject *window) {
        return window ? QObject::connect(window, &QObject::destroyed, [this](QObject *gone) { targetDestroyed(gone); })
                      : QMetaObject::Connection();
    };
    m_watch1 = watch(window1);
    // One window given twice gets a single watch; targetDestroyed() clears both targets.
    m_watch2 = window2 != window1 ? watch(window2) : QMetaObject::Connection();
}

void CSfPlay::targetDestroyed(QObject *target)
{
    // The worker is joined before the targets are cleared.
    stop();
    if (m_target1 == target)
        m_target1 = nullptr;
    if (m_target2 == target)
        m_target2 = nullptr;
}

void CSfPlay::stop()
{
    // Without a worker nothing would signal Finished, and the wait below has no time limit. Never
    // call this on the worker itself, which cannot join itself.
    if (!m_worker.joinable())
        return;
    m_events.set(PlayEvent::Stop);
    m_events.wait(PlayEvent::Finished);
    m_worker.join();
}

void CSfPlay::loadSettings()
{
    m_settings = loadPlaySettings();
}

bool CSfPlay::saveSettings() const
{
    return savePlaySettings(m_settings);
}
