/*
 * Isolates a view from the machine it runs on: the settings home, state folder, default sound
 * backend and message handler are swapped before each test and put back afterwards. Tests set the
 * tick, advance the simulated backend by whole buffers and then deliver the posted capture notices
 * by hand, so capture proceeds step by step on the test's own thread.
 */
#include "OscViewFixture.h"

#include "osc/CaptureNotice.h"
#include "platform/audio/DefaultBackend.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>

namespace osc {

void OscViewFixture::SetUp()
{
    ConfigHome::SetUp();
    if (const char *state = std::getenv("XDG_STATE_HOME"))
        m_previousState = state;
    ::setenv("XDG_STATE_HOME", stateFolder().c_str(), 1);
    m_previousBackend = orux::audio::setDefaultBackend(&backend);
    m_previousHandler = orux::setMessageHandler([this](const QString &text, orux::MessageIcon, orux::MessageButtons) {
        messages << text;
        return answers.isEmpty() ? orux::MessageAnswer::Ok : answers.takeFirst();
    });
}

void OscViewFixture::TearDown()
{
    // The view goes first: closing it may still ask about a recording, which needs the test's
    // message handler, and its capture runs on the simulated backend.
    view.reset();
    orux::setMessageHandler(m_previousHandler);
    orux::audio::setDefaultBackend(m_previousBackend);
    ::setenv("XDG_STATE_HOME", m_previousState.c_str(), 1);
    ConfigHome::TearDown();
}

std::vector<std::byte> storedBytes(const RecordStore &store)
{
    std::vector<std::byte> bytes(static_cast<std::size_t>(store.size()));
    EXPECT_TRUE(store.read(0, bytes.data(), bytes.size()));
    return bytes;
}

void OscViewFixture::makeView(std::uint64_t recordLimit)
{
    view = std::make_unique<COruxOscView>(nullptr, [this] { return tick; }, recordLimit);
    view->resize(1280, 800);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
}

void OscViewFixture::deliverNotices()
{
    // A requeued buffer may fill at once from the backlog and post again.
    for (int round = 0; round < 64; ++round)
        QCoreApplication::sendPostedEvents(&view->engine(), CaptureNotice::kType);
}

void OscViewFixture::runBuffer(std::uint32_t now)
{
    // The view's clock reads tick at each call, so it must be set before the backend moves.
    tick = now;
    backend.advance(static_cast<std::uint64_t>(view->engine().working().bufferFrames()));
    deliverNotices();
}

QRgb OscViewFixture::pixelAtCentre(const OscRect &r) const
{
    return view->image().pixel(r.left + r.width() / 2, r.top + r.height() / 2);
}

} // namespace osc
