/*
 * Creates and initialises a document before any window exists, then hands its ownership to a
 * frame, so a failed start leaves no window behind.
 */
#include "osc/OscDocTemplate.h"

#include "osc/CSDKMainFrame.h"
#include "resources/osc/OscFrameTexts.h"
#include "resources/osc/OscIds.h"
#include "resources/osc/OscTexts.h"

OscDocTemplate::OscDocTemplate() : m_settingsNotice(QString::fromUtf8(osc_text::kSettingsReset)) {}

int OscDocTemplate::resourceId() const
{
    return osc_id::kMainResource;
}

QString OscDocTemplate::documentString() const
{
    return QString::fromUtf8(osc_text::kDocumentString);
}

QMainWindow *OscDocTemplate::openNewDocument()
{
    auto document = std::make_unique<COruxOscDoc>();
    if (!document->onNewDocument())
        return nullptr;
    auto *frame = new CSDKMainFrame(std::move(document));
    // The frame gets no parent here, so closing it is what deletes it.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(documentString().section(QLatin1Char('\n'), 0, 0));
    return frame;
}
