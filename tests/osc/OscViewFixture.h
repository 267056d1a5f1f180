// A monitor view in a plain window on Qt's offscreen platform, capturing from
// the simulated sound backend on an injected clock; message boxes are
// recorded and answered at once, recorded bytes collected.
#pragma once

#include "ConfigHome.h"
#include "MessageBox.h"
#include "osc/COruxOscView.h"
#include "platform/audio/SimBackend.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <string>
#include <limits>
#include <memory>
#include <vector>

namespace osc {

// Every byte the store holds.
std::vector<std::byte> storedBytes(const RecordStore &store);

// Each test starts from an empty settings store and its own folder for recordings.
class OscViewFixture : public ConfigHome {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the view (after the test has set up the backend) and paints its frame.
    void makeView(std::uint64_t recordLimit = std::numeric_limits<std::uint64_t>::max());
    // Runs the simulated clock by one capture buffer at tick now and lets
    // the view handle what came back.
    void runBuffer(std::uint32_t now);
    void deliverNotices();
    QRgb pixelAtCentre(const OscRect &r) const;
    // XDG_STATE_HOME of the test; the stores lie in its "Orux" folder.
    std::filesystem::path stateFolder() const { return m_home / "state"; }

    orux::audio::SimBackend backend;
    std::unique_ptr<COruxOscView> view;
    QStringList messages;
    // Answers of the next message boxes, in order; Ok once they are used up.
    QList<orux::MessageAnswer> answers;
    std::uint32_t tick = 0;

private:
    orux::audio::AudioBackend *m_previousBackend = nullptr;
    orux::MessageHandler m_previousHandler;
    std::string m_previousState;
};

// 16-bit signals for the simulated input: every channel from value(frame, channel).
template <typename Value>
orux::audio::SimBackend::Signal pcm16(Value value)
{
    return [value](const orux::audio::PcmFormat &format, std::uint64_t first, std::byte *out, std::size_t frames) {
        auto *samples = reinterpret_cast<std::int16_t *>(out);
        for (std::size_t i = 0; i < frames; ++i)
            for (int c = 0; c < format.channels; ++c)
                samples[i * format.channels + static_cast<std::size_t>(c)] = value(first + i, c);
    };
}

} // namespace osc
