// Base of the main window's two dockable bars (head bar and project bar): a
// dock widget named by its bar id that remembers the size of its dialog
// template as its default docked and floating size. UI thread only.
#pragma once

#include <QDockWidget>

class CBaseDlgBar : public QDockWidget {
public:
    // barId: the bar's id (also its show/hide command). templateDlu: the
    // dialog template's size in dialog units. allowed: the edges it docks on.
    // The bar can float and be hidden.
    CBaseDlgBar(int barId, const QString &title, QSize templateDlu, Qt::DockWidgetAreas allowed,
                QWidget *parent = nullptr);

    int barId() const { return m_barId; }
    // The template's size in pixels.
    QSize defaultSize() const { return m_defaultSize; }

    // Puts client in the bar, inset by inset pixels on every side.
    void setClient(QWidget *client, int inset);

private:
    int m_barId;
    QSize m_defaultSize;
};
