// A private server of this test's own that stalls (SIGSTOP) and dies
// (SIGKILL) under the device layer: no call may hang on it, a capture on it
// must end with its blocks handed back, and a server started again serves.
#include "EventLog.h"
#include "platform/audio/PulseBackend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace orux::audio {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const PcmFormat kFormat{44100, 2, 16};

class PulseServerFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *tmp = std::getenv("TMPDIR");
        m_dir = std::string(tmp ? tmp : "/tmp") + "/faulty";
        ASSERT_TRUE(runScript("start"));
        ASSERT_EQ(setenv("PULSE_SERVER", ("unix:" + m_dir + "/native").c_str(), 1), 0);
    }

    void TearDown() override
    {
        signalServer(SIGCONT);
        runScript("stop");
    }

    bool runScript(const char *command) const
    {
        const std::string line = std::string("bash " ORUX_PULSE_SCRIPT " ") + command + " " + m_dir + " >/dev/null";
        return std::system(line.c_str()) == 0;
    }

    void signalServer(int signal) const
    {
        std::ifstream pidFile(m_dir + "/runtime/pid");
        int pid = 0;
        if (pidFile >> pid && pid > 0)
            kill(pid, signal);
    }

    // Runs call on a thread of its own; a call that hangs past limit fails
    // the test, and the server is woken so that the call can end at all.
    template <class Call>
    AudioError within(std::chrono::milliseconds limit, Call call)
    {
        auto answer = std::async(std::launch::async, call);
        if (answer.wait_for(limit) == std::future_status::ready)
            return answer.get();
        ADD_FAILURE() << "a call to a stalled server took longer than " << limit.count() << " ms";
        signalServer(SIGCONT);
        return answer.get();
    }

    std::string m_dir;
};

TEST_F(PulseServerFaults, AStalledServerCostsEachCommandAMomentAndServesOnceAwake)
{
    PulseBackend connected;
    ASSERT_FALSE(connected.devices(AudioDirection::Input).empty());
    signalServer(SIGSTOP);

    // What Start does (device list, then open), on a connection made before
    // the stall and on one made during it.
    for (PulseBackend *backend : {&connected, static_cast<PulseBackend *>(nullptr)}) {
        const auto started = Clock::now();
        EXPECT_EQ(within(10s,
                         [&] {
                             PulseBackend fresh;
                             PulseBackend &used = backend ? *backend : fresh;
                             std::vector<AudioDeviceInfo> list;
                             const AudioError listed = used.listDevices(AudioDirection::Input, list);
                             EventLog log;
                             std::unique_ptr<AudioInput> input;
                             const AudioError opened = used.openInput(kDefaultDevice, kFormat, log, input);
                             return listed == opened ? listed : AudioError::DeviceFailed;
                         }),
                  AudioError::NoAnswer);
        EXPECT_LT(Clock::now() - started, 3s) << (backend ? "connected before" : "connecting during the stall");
    }

    signalServer(SIGCONT);
    std::this_thread::sleep_for(PulseConnection::kAnswerTimeout);
    EXPECT_FALSE(connected.devices(AudioDirection::Input).empty()) << "the woken server serves again";
}

TEST_F(PulseServerFaults, AServerKilledDuringCaptureHandsTheBlocksBackAndANewOneServes)
{
    PulseBackend backend;
    EventLog log;
    std::unique_ptr<AudioInput> input;
    ASSERT_EQ(backend.openInput(kDefaultDevice, kFormat, log, input), AudioError::None);
    std::vector<std::byte> samples(2 * kFormat.bytesPerSecond());
    AudioBlock blocks[2];
    for (AudioBlock &block : blocks) {
        block.data = samples.data() + (&block - blocks) * samples.size() / 2;
        block.length = static_cast<std::uint32_t>(samples.size() / 2);
        ASSERT_EQ(input->queue(block), AudioError::None);
    }
    ASSERT_EQ(input->start(), AudioError::None);
    std::this_thread::sleep_for(300ms);

    signalServer(SIGKILL);
    ASSERT_TRUE(log.waitForCount(AudioEvent::BlockDone, 2, 5s)) << "the dead stream keeps the blocks";
    EXPECT_GT(blocks[0].filled, 0u) << "what was recorded comes back with the block";
    EXPECT_EQ(input->queue(blocks[0]), AudioError::Disconnected);
    input.reset();

    ASSERT_TRUE(runScript("start"));
    EventLog again;
    std::unique_ptr<AudioInput> reopened;
    ASSERT_EQ(backend.openInput(kDefaultDevice, kFormat, again, reopened), AudioError::None)
        << "the backend reconnects to the new server";
    ASSERT_EQ(reopened->queue(blocks[1]), AudioError::None);
    ASSERT_EQ(reopened->start(), AudioError::None);
    EXPECT_TRUE(again.waitForCount(AudioEvent::BlockDone, 1, 5s));
}

} // namespace
} // namespace orux::audio
