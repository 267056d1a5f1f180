/*
 * Fixes a bar's identity, docking edges and default size at construction; its content comes later
 * through setClient().
 */
#include "CBaseDlgBar.h"

#include "DialogUnits.h"

#include <QVBoxLayout>

CBaseDlgBar::CBaseDlgBar(int barId, const QString &title, QSize templateDlu, Qt::DockWidgetAreas allowed,
                         QWidget *parent)
    : QDockWidget(title, parent), m_barId(barId),
      m_defaultSize(orux::dialogUnitsToPixels(templateDlu, fontMetrics()))
{
    // QMainWindow finds dock widgets by object name when it saves and restores its layout, so the
    // name must be unique and stable.
    setObjectName(QString::number(barId));
    setAllowedAreas(allowed);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

void CBaseDlgBar::setClient(QWidget *client, int inset)
{
    // A dock widget holds a single widget, so a frame with a layout supplies the margins around
    // client.
    auto *frame = new QWidget;
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->addWidget(client);
    setWidget(frame);
}
