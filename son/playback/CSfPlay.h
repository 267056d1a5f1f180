// The block player: plays a region of an opened sound file through an output
// device while the cursor windows get play-position messages.
//
// A worker thread streams the region in a ring of blocks, refilling each one
// as the device hands it back, and posts PlayPositionEvent messages to the
// cursor windows (never waiting for them). The user-interface thread only
// starts and stops it; the device callback only counts played blocks and
// signals. The threads meet through the six PlayEvents, that count and the
// posted messages alone.
#pragma once

#include "PlayChannels.h"
#include "PlayDeviceListener.h"
#include "PlayEvent.h"
#include "PlayPositionEvent.h"
#include "PlayRegion.h"
#include "SfPlaySettings.h"
#include "platform/audio/AudioDeviceInfo.h"
#include "platform/audio/AudioOutput.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

struct SfRecord;
class PlayRing;

// All public methods: user-interface thread. One player serves the program.
class CSfPlay {
public:
    // No playback; loads the "Play" settings.
    CSfPlay();
    // Stops, then saves the "Play" settings.
    ~CSfPlay();
    CSfPlay(const CSfPlay &) = delete;
    CSfPlay &operator=(const CSfPlay &) = delete;

    // Posts PlayCode::Request to the cursor windows of the previous playback,
    // stops it completely, then plays frames first up to (not including)
    // last of sound, from the start again until stopped when loop is set.
    // window1 and window2 (either may be null) receive the play-position
    // messages; destroying either stops the playback before its memory goes,
    // so no message reaches a freed window.
    // channel matters only on a device with fewer channels than the file
    // (PlayChannels.h): the 0-based channel of the requesting view heard on
    // every device channel, or kAllChannels for the mean of all channels.
    // sound.fd must stay open until the playback has ended. Returns 1 when
    // playback started; 0 when there is no output device, the device cannot
    // be opened (a message box says why), or the region or record is unfit
    // (first < 0, last < first, sr < 1, bpf not nch * bps > 0).
    int play(const SfRecord &sound, std::int64_t first, std::int64_t last, QObject *window1, QObject *window2,
             bool loop, int channel = kAllChannels);

    // Ends the current playback and waits until its worker has finished;
    // returns at once when none runs.
    void stop();

    // The settings; changes take effect at the next play.
    const SfPlaySettings &settings() const { return m_settings; }
    void setSettings(const SfPlaySettings &settings) { m_settings = settings; }
    void loadSettings();
    // False when the profile could not be written.
    bool saveSettings() const;

private:
    // The chosen output device; false when there is none or it cannot be asked.
    bool findDevice(orux::audio::AudioDeviceInfo &info) const;
    // Opens the device for the region's format; 0 with a message when that fails.
    int openDevice();
    // Takes window1 and window2 as the worker's targets and stops for either
    // in its destruction (on its thread, before its memory is freed).
    void setTargets(QObject *window1, QObject *window2);
    void targetDestroyed(QObject *target);

    // Worker thread (CSfPlayWorker.cpp).
    void run();
    void startRing(PlayRing &ring, std::int64_t blockSize);
    void blockDone(PlayRing &ring);
    void stopDevice();
    void updatePosition();
    void post(PlayCode code) const;

    // Set by play before the worker starts; the worker's alone until stop() joins it.
    std::thread m_worker;
    PlayEvents m_events;
    PlayDeviceListener m_listener{m_events};
    QPointer<QObject> m_window1; // cursor windows as the user-interface thread sees them
    QPointer<QObject> m_window2;
    QObject *m_target1 = nullptr; // the same windows for the worker's posts
    QObject *m_target2 = nullptr;
    QMetaObject::Connection m_watch1; // destruction of each target
    QMetaObject::Connection m_watch2;
    std::unique_ptr<orux::audio::AudioOutput> m_device; // open output device, or none
    std::int32_t m_file = -1;              // descriptor of the sound file being read
    double m_startTime = 0.0;              // first frame / sr, seconds
    double m_endTime = 0.0;                // last frame / sr, seconds
    std::atomic<double> m_currentTime{0.0}; // play position, seconds; written by the worker
    PlayRegion m_region;                   // start, end and read byte; the file's sample format
    std::int32_t m_playbackRate = 0;       // frames per second sent to the device
    bool m_loop = false;
    bool m_stopping = false;               // worker: the device is being or has been stopped
    bool m_lastQueued = false;             // worker: the region's last block is with the device
    SfPlaySettings m_settings;             // as the dialog edits them
    SfPlaySettings m_playing;              // as the current playback uses them
};
