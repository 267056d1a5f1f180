/*
 * Points PULSE_SERVER at a socket path where no server is expected, then checks that a backend
 * lists nothing, opens nothing and sends no events.
 */
#include "EventLog.h"
#include "platform/audio/PulseBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace orux::audio {
namespace {

// Without a server a program shows "no device driver installed" and opens nothing.
TEST(PulseWithoutServer, ListsNoDevicesAndOpensNothing)
{
    const char *tmp = std::getenv("TMPDIR");
    const std::string socket = std::string("unix:") + (tmp ? tmp : "/tmp") + "/no-server-here";
    // Set before the backend exists, so that no connection can be made with the earlier value.
    ASSERT_EQ(setenv("PULSE_SERVER", socket.c_str(), 1), 0);

    PulseBackend backend;
    EXPECT_TRUE(backend.devices(AudioDirection::Output).empty());
    EXPECT_TRUE(backend.devices(AudioDirection::Input).empty());
    EventLog log;
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<AudioInput> input;
    const PcmFormat format{44100, 2, 16};
    EXPECT_EQ(backend.openOutput(kDefaultDevice, format, log, output), AudioError::NoServer);
    // The list is empty, so index 0 is out of range too, yet the missing server must be the error
    // reported.
    EXPECT_EQ(backend.openOutput(0, format, log, output), AudioError::NoServer);
    EXPECT_EQ(backend.openInput(kDefaultDevice, format, log, input), AudioError::NoServer);
    EXPECT_FALSE(output);
    EXPECT_FALSE(input);
    EXPECT_TRUE(log.entries().empty());
}

} // namespace
} // namespace orux::audio
