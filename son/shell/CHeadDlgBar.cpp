/*
 * Remembers one size for the docked bar and one for the floating bar. resizeEvent() records into
 * the size that matches the current state, sizeHint() answers from it, and floatingChanged()
 * brings the floating size back when the bar leaves its dock.
 */
#include "CHeadDlgBar.h"

#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

#include <QResizeEvent>

namespace {
// Four window borders of one pixel: the bar is that much wider than the
// main window's client area when docked.
constexpr int kDockedExtraWidth = 4;
} // namespace

CHeadDlgBar::CHeadDlgBar(QWidget *parent)
    : CBaseDlgBar(son_id::kHeadBar, QString::fromUtf8(son_shell_text::kHeadBarTitle),
                  {son_shell_text::kHeadBarWidthDlu, son_shell_text::kHeadBarHeightDlu},
                  Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea, parent),
      m_docked(defaultSize()), m_floating(defaultSize())
{
    connect(this, &QDockWidget::topLevelChanged, this, &CHeadDlgBar::floatingChanged);
}

QSize CHeadDlgBar::sizeHint() const
{
    if (isFloating())
        return m_floating;
    // The docked width follows the parent, not the last resize: a parent 800 wide gives 804.
    const int width = parentWidget() ? parentWidget()->width() + kDockedExtraWidth : m_docked.width();
    return {width, m_docked.height()};
}

void CHeadDlgBar::resizeEvent(QResizeEvent *event)
{
    CBaseDlgBar::resizeEvent(event);
    // A height of zero is not recorded, so the remembered size stays usable.
    if (event->size().height() == 0)
        return;
    if (isFloating()) {
        m_floating = event->size();
    } else {
        m_docked.setHeight(event->size().height());
        if (parentWidget())
            m_docked.setWidth(parentWidget()->width() + kDockedExtraWidth);
    }
}

void CHeadDlgBar::floatingChanged(bool floating)
{
    // Only floating needs an explicit resize; when docked, the main window's layout sets the size.
    if (floating)
        resize(m_floating);
}
