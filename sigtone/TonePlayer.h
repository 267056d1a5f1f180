// Plays the test signal through an output device with two buffers in flight:
// each buffer the device hands back is synthesised anew with the settings of
// that moment (signal, level reference, frequency) and queued again, so a
// change is heard from the next refilled block on. Device, rate, mode, level
// and block length are taken at start(). UI thread only; the device's
// notices arrive as posted events.
#pragma once

#include "platform/audio/AudioBlock.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/AudioOutput.h"
#include "sigtone/BufferNotifier.h"
#include "sigtone/SigtoneSettings.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace sigtone {

class TonePlayer final : public QObject {
public:
    // settings (not owned) must outlive the player.
    explicit TonePlayer(const SigtoneSettings &settings);
    ~TonePlayer() override;

    // Counter back to 0; opens device DeviceID - 1 of the default backend for
    // 16-bit samples of Mode's channels at the selected rate; synthesises and queues
    // both buffers of blockBytes() each. An error leaves nothing open when
    // the device could not be opened, and leaves it open but not playing when
    // a buffer could not be queued. A device still open is closed first.
    orux::audio::AudioError start();

    // Resets and closes the open device and frees the buffers; nothing when
    // none is open. On a failing reset the device stays open.
    orux::audio::AudioError stop();

    bool isOpen() const { return m_output != nullptr; }
    bool isPlaying() const { return m_playing; }
    // Frames since start() for sine and rectangle; for the pulse, since the last pulse.
    double sampleCounter() const { return m_counter; }

protected:
    void customEvent(QEvent *event) override;

private:
    void synthesise(std::size_t buffer);

    const SigtoneSettings &m_settings;
    std::unique_ptr<BufferNotifier> m_listener; // declared before m_output: outlives the device
    std::unique_ptr<orux::audio::AudioOutput> m_output;
    std::array<std::vector<std::int16_t>, 2> m_buffers;
    std::array<orux::audio::AudioBlock, 2> m_blocks;
    std::uint64_t m_opening = 0; // counts the devices opened; events of older ones are stale
    int m_rate = 0;
    ChannelMode m_mode = ChannelMode::Stereo;
    double m_dB = 0.0;
    double m_counter = 0.0;
    bool m_playing = false;
};

} // namespace sigtone
