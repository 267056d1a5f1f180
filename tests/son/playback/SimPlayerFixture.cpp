/*
 * Puts a player on the simulated output and moves the device clock from the test thread. Each
 * round of the play helpers delivers posted events, checks for the end, and advances the clock if
 * a block is queued. SetUp() installs backend and message handler before making the player;
 * TearDown() undoes this in reverse, so the player never outlives the backend it uses.
 */
#include "SimPlayerFixture.h"

using namespace orux::audio;
using namespace std::chrono_literals;

void SimPlayerFixture::SetUp()
{
    ConfigHome::SetUp();
    ensureApplication();
    m_savedBackend = setDefaultBackend(&backend);
    orux::setMessageHandler([this](const QString &text, orux::MessageIcon icon, orux::MessageButtons) {
        shown.push_back({text, icon});
        return orux::MessageAnswer::Ok;
    });
    player = std::make_unique<CSfPlay>();
}

void SimPlayerFixture::TearDown()
{
    player.reset();
    orux::setMessageHandler({});
    setDefaultBackend(m_savedBackend);
    ConfigHome::TearDown();
}

bool SimPlayerFixture::playToEnd(const PlayWindow *window, std::uint64_t step)
{
    return deliverUntil(
        [&] {
            if (received(log, PlayCode::Closed, window))
                return true;
            // The short wait lets the loop return to delivering events when the worker has queued
            // nothing.
            if (backend.waitForQueued(AudioDirection::Output, 1, 2ms))
                backend.advance(step);
            return false;
        },
        20s);
}

bool SimPlayerFixture::playBytes(std::size_t bytes, std::uint64_t step)
{
    return deliverUntil(
        [&] {
            // Checked between steps, so up to a step more than bytes may have been played.
            if (backend.playedBytes().size() >= bytes)
                return true;
            if (backend.waitForQueued(AudioDirection::Output, 1, 2ms))
                backend.advance(step);
            return false;
        },
        20s);
}

std::vector<std::uint8_t> SimPlayerFixture::played() const
{
    // The bytes add up over several playbacks, so a test with more than one must skip the earlier
    // ones.
    const std::vector<std::byte> bytes = backend.playedBytes();
    std::vector<std::uint8_t> out(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<std::uint8_t>(bytes[i]);
    return out;
}
