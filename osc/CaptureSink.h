// What the capture engine asks of the view around every buffer: the live
// displays and, while recording, the place the raw bytes go. Window thread.
#pragma once

#include "platform/audio/AudioBlock.h"

#include <QString>

namespace osc {

class CaptureSink {
public:
    virtual ~CaptureSink() = default;
    // The working copy was refreshed: reset the display values.
    virtual void captureRefreshed() = 0;
    // A start has made the engine's arrays; make the display's own (point
    // list, column image). False when that fails, which ends the start.
    virtual bool captureStarted() = 0;
    // The first Lfft frames are decoded into the engine's arrays: spectra, pitch.
    virtual void processBuffer() = 0;
    // While recording: every byte the device filled into the buffer, with
    // the silence that stands in for frames it lost (block.lostFrames).
    virtual void recordBytes(const orux::audio::AudioBlock &block) = 0;
    // The buffer went back to the device: draw the displays.
    virtual void drawBuffer() = 0;
    // Rewind: the recording is emptied.
    virtual void captureRewound() = 0;
    // The device failed under way and capture has stopped; what was recorded
    // is kept. why is the message for the user.
    virtual void captureLost(const QString &why) = 0;
};

} // namespace osc
