#include "OscViewFixture.h"

#include "osc/CaptureNotice.h"
#include "platform/audio/DefaultBackend.h"

#include <QCoreApplication>
#include <QTest>

namespace osc {

void OscViewFixture::SetUp()
{
    m_previousBackend = orux::audio::setDefaultBackend(&backend);
    m_previousHandler = orux::setMessageHandler([this](const QString &text, orux::MessageIcon, orux::MessageButtons) {
        messages << text;
        return orux::MessageAnswer::Ok;
    });
}

void OscViewFixture::TearDown()
{
    view.reset();
    orux::setMessageHandler(m_previousHandler);
    orux::audio::setDefaultBackend(m_previousBackend);
}

void OscViewFixture::makeView()
{
    view = std::make_unique<COruxOscView>(nullptr, [this] { return tick; });
    view->setRecordTarget(&recorded);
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
    tick = now;
    backend.advance(static_cast<std::uint64_t>(view->engine().working().bufferFrames()));
    deliverNotices();
}

QRgb OscViewFixture::pixelAtCentre(const OscRect &r) const
{
    return view->image().pixel(r.left + r.width() / 2, r.top + r.height() / 2);
}

} // namespace osc
