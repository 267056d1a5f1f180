/*
 * Paints the current sound file's label on white and lets the task hook edit that file's
 * selection. Painting and the task command each ask the tree for the current head, so no pointer
 * to it is kept between calls.
 */
#include "PlaceholderHead.h"

#include "COruxSonApp.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "ShellDialogHooks.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

#include <QPainter>

PlaceholderHead::PlaceholderHead(COruxSonApp &app, QWidget *bar) : QWidget(bar), m_app(app)
{
    setObjectName(QString::number(son_id::kHeadWindow));
    setWindowTitle(QString::fromUtf8(son_shell_text::kHeadWindowText));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

CSfBase *PlaceholderHead::runTask()
{
    CSfHead *head = m_app.tree().currentHead();
    if (!head || !m_app.dialogs().task)
        return nullptr;
    SfRecord &record = head->record();
    TaskRegion region;
    // The hook works on a copy that spans the file from 0 to len; the record changes only when it
    // returns true.
    region.sr = float(record.sr);
    region.minimum = 0;
    region.maximum = region.spare = record.len;
    region.start = record.task.start;
    region.end = record.task.end;
    region.length = region.end - region.start;
    if (m_app.dialogs().task(this, region)) {
        record.task.start = region.start;
        record.task.end = region.end;
        update();
    }
    // Returned after a cancelled dialog too; null means no current file or no hook.
    return head;
}

void PlaceholderHead::paintEvent(QPaintEvent *)
{
    const CSfHead *head = m_app.tree().currentHead();
    if (!head)
        return;
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, head->label());
}
