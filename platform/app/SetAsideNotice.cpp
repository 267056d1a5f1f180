/*
 * Collects reports of set-aside files from the calling threads in a locked list and shows them
 * from the event loop. The constructor installs the callback; the destructor puts the previous one
 * back, closes the list and shows the rest.
 */
#include "SetAsideNotice.h"

#include "MessageBox.h"

#include <utility>

namespace orux {

SetAsideNotice::SetAsideNotice(QString messageTemplate) : m_template(std::move(messageTemplate))
{
    // The lambda holds its own reference to the shared state, so a late call can still lock it and
    // read the flag.
    m_previous = settings::setSetAsideReport([this, reports = m_reports](const std::filesystem::path &keptAs) {
        const std::lock_guard lock(reports->lock);
        if (!reports->open)
            return;
        reports->pending.append(QString::fromStdString(keptAs.string()));
        // Posted while the notice still lives; dropped with it, and then
        // its destructor shows what is left.
        QMetaObject::invokeMethod(this, &SetAsideNotice::showPending, Qt::QueuedConnection);
    });
}

SetAsideNotice::~SetAsideNotice()
{
    settings::setSetAsideReport(std::move(m_previous));
    {
        const std::lock_guard lock(m_reports->lock);
        m_reports->open = false;
    }
    showPending();
}

void SetAsideNotice::showPending()
{
    QStringList paths;
    {
        const std::lock_guard lock(m_reports->lock);
        // Taking the list under the lock and showing it afterwards keeps reporting threads from
        // waiting on a modal box. A second queued call may find the list empty and shows nothing.
        std::swap(paths, m_reports->pending);
    }
    for (const QString &path : paths)
        messageBox(m_template.arg(path), MessageIcon::Warning);
}

} // namespace orux
