// The sound server dies during playback: the worker ends by itself and
// stop() returns. The test runs a private server of its own, so that
// killing it leaves the other audio tests theirs.
#include "CSfPlay.h"
#include "ConfigHome.h"
#include "PlayTestSound.h"
#include "PlayWindow.h"
#include "platform/audio/DefaultBackend.h"
#include "platform/audio/PulseBackend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace orux::audio;
using namespace std::chrono_literals;

namespace {

// Runs the server script with command on folder; its standard output.
std::string runScript(const char *command, const std::string &folder)
{
    const std::string line = std::string("bash ") + ORUX_PULSE_SCRIPT + ' ' + command + ' ' + folder;
    std::string output;
    if (FILE *pipe = ::popen(line.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        ::pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

class PulseServerLoss : public ConfigHome {
protected:
    void SetUp() override
    {
        ConfigHome::SetUp();
        ensureApplication();
        // Below /tmp: a socket path must stay short.
        char folder[] = "/tmp/orux-loss-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
        const std::string address = runScript("start", m_folder);
        ASSERT_FALSE(address.empty()) << "the private server did not start";
        ::setenv("PULSE_SERVER", address.c_str(), 1);
        m_backend = std::make_unique<PulseBackend>();
        m_saved = setDefaultBackend(m_backend.get());
        player = std::make_unique<CSfPlay>();
    }

    void TearDown() override
    {
        player.reset();
        setDefaultBackend(m_saved);
        m_backend.reset();
        runScript("stop", m_folder);
        std::filesystem::remove_all(m_folder);
        ConfigHome::TearDown();
    }

    void killServer() const
    {
        int pid = 0;
        std::ifstream(m_folder + "/runtime/pid") >> pid;
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
    }

    PlayMessages log;
    PlayWindow window{log};
    std::unique_ptr<CSfPlay> player;

private:
    std::string m_folder;
    std::unique_ptr<PulseBackend> m_backend;
    AudioBackend *m_saved = nullptr;
};

TEST_F(PulseServerLoss, TheWorkerEndsAndStopReturnsWhenTheServerDies)
{
    const PlayTestSound sound(noise16(5 * 44100, 2, 13), 44100, 2, 2);
    ASSERT_EQ(player->play(sound.record(), 0, 5 * 44100, &window, nullptr, false), 1);
    ASSERT_TRUE(deliverUntil([&] { return received(log, PlayCode::BlockDone); }, 20s)) << "nothing played";
    killServer();
    EXPECT_TRUE(deliverUntil([&] { return received(log, PlayCode::Closed); }, 20s)) << "the worker goes on";
    player->stop();

    // The player is ready for the next request, which finds no server.
    EXPECT_EQ(player->play(sound.record(), 0, 44100, &window, nullptr, false), 0);
}

} // namespace
