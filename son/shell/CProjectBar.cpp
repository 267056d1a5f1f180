#include "CProjectBar.h"

#include "CProjectTree.h"
#include "InfoTabStop.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>

namespace {
// The system's window-border width and height, pixels.
constexpr int kBorder = 1;
// The tree keeps this many borders to the bar's edges and to the text.
constexpr int kTreeGap = 4 * kBorder;
} // namespace

CProjectBar::CProjectBar(COruxSonApp &app, QWidget *parent)
    : CBaseDlgBar(son_id::kProjectBar, QString::fromUtf8(son_shell_text::kProjectBarTitle),
                  {son_shell_text::kProjectBarWidthDlu, son_shell_text::kProjectBarHeightDlu},
                  Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, parent),
      m_client(new QWidget), m_info(new QPlainTextEdit(m_client)), m_tree(new CProjectTree(app, m_client))
{
    m_info->setObjectName(QString::number(son_id::kInfoText));
    m_info->setReadOnly(true);
    m_info->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_info->setFocusPolicy(Qt::ClickFocus);
    m_client->installEventFilter(this);
    setWidget(m_client);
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
    m_info->setPlainText(shown);
    m_info->viewport()->repaint();
}

bool CProjectBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layoutClient();
    return CBaseDlgBar::eventFilter(watched, event);
}

// The text keeps its template height across the top; the tree fills the
// rest, inset by four borders from the text and from the bar's edges.
void CProjectBar::layoutClient()
{
    const int width = m_client->width();
    const int height = m_client->height();
    const int textHeight = son_shell_text::kInfoTextLines * m_info->fontMetrics().lineSpacing() +
                           2 * m_info->frameWidth() + int(m_info->document()->documentMargin() * 2);
    m_info->setGeometry(kTreeGap, kTreeGap, width - 2 * kTreeGap, textHeight);
    const int treeTop = m_info->geometry().bottom() + 1 + kTreeGap;
    m_tree->setGeometry(kTreeGap, treeTop, width - 2 * kTreeGap, height - kTreeGap - treeTop);
}
