#include "CProjectBar.h"

#include "CProjectTree.h"
#include "InfoTabStop.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {
// The system's window-border width and height, pixels.
constexpr int kBorder = 1;
// The tree keeps this many borders to the bar's edges and to the text.
constexpr int kTreeGap = 4 * kBorder;

// The lines the edit's text takes when wrapped at width pixels.
int wrappedLines(const QPlainTextEdit &edit, qreal width)
{
    int lines = 0;
    const QTextOption option = edit.document()->defaultTextOption();
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), edit.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

// The edit's frame and document margins on both sides, and the pixel it
// needs beyond its lines not to scroll.
int editMargins(const QPlainTextEdit &edit)
{
    return 2 * edit.frameWidth() + int(edit.document()->documentMargin() * 2) + 1;
}
} // namespace

CProjectBar::CProjectBar(COruxSonApp &app, QWidget *parent)
    : CBaseDlgBar(son_id::kProjectBar, QString::fromUtf8(son_shell_text::kProjectBarTitle),
                  {son_shell_text::kProjectBarWidthDlu, son_shell_text::kProjectBarHeightDlu},
                  Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, parent),
      m_client(new QWidget), m_info(new QPlainTextEdit(m_client)), m_tree(new CProjectTree(app, m_client))
{
    m_info->setObjectName(QString::number(son_id::kInfoText));
    m_info->setReadOnly(true);
    // Long texts (a path and a reason) wrap at the panel's edge, inside
    // words when a path has no break.
    m_info->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_info->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_info->setFocusPolicy(Qt::ClickFocus);
    m_client->installEventFilter(this);
    setWidget(m_client);
    // Wide enough that a note name with its cents reads on one line, with the
    // edit's frame, margins and a scroll bar beside it.
    const int noteWidth = m_info->fontMetrics().horizontalAdvance(QString::fromUtf8(son_shell_text::kInfoWidestNote));
    m_client->setMinimumWidth(noteWidth + 2 * kTreeGap + editMargins(*m_info) +
                              m_info->verticalScrollBar()->sizeHint().width());
}

void CProjectBar::setInfoText(const QString &text)
{
    m_infoText = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Field names differ in width between fonts; a stop past the widest
    // keeps the values of every line in one column.
    const QFontMetrics metrics = m_info->fontMetrics();
    const int charWidth = metrics.averageCharWidth();
    m_info->setTabStopDistance(infoTabStop(
        shown.toStdString(),
        [&metrics](const std::string &cell) { return metrics.horizontalAdvance(QString::fromStdString(cell)); },
        son_shell_text::kInfoTabGapChars * charWidth, son_shell_text::kInfoTabChars * charWidth));
    // Only scheduled: texts come from other widgets' handlers, and a
    // repaint at once could land inside a paint in progress.
    m_info->setPlainText(shown);
    layoutClient();
}

void CProjectBar::showProgressNow(const QString &text)
{
    setInfoText(text);
    m_info->viewport()->repaint();
}

bool CProjectBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layoutClient();
    return CBaseDlgBar::eventFilter(watched, event);
}

// The text keeps its template height across the top, or grows to show a
// longer text whole (up to half the bar); the tree fills the rest, inset by
// four borders from the text and from the bar's edges.
void CProjectBar::layoutClient()
{
    const int width = m_client->width();
    const int height = m_client->height();
    // The edit scrolls unless it has a pixel more than its lines and margins.
    const int margins = editMargins(*m_info);
    const int lineHeight = m_info->fontMetrics().lineSpacing();
    const int wanted = std::max(son_shell_text::kInfoTextLines, wrappedLines(*m_info, width - 2 * kTreeGap - margins));
    const int lines = std::min(wanted, std::max(son_shell_text::kInfoTextLines, (height / 2 - margins) / lineHeight));
    const int textHeight = lines * lineHeight + margins;
    m_info->setGeometry(kTreeGap, kTreeGap, width - 2 * kTreeGap, textHeight);
    const int treeTop = m_info->geometry().bottom() + 1 + kTreeGap;
    m_tree->setGeometry(kTreeGap, treeTop, width - 2 * kTreeGap, height - kTreeGap - treeTop);
}
