/*
 * Shows one built-in help page in a modeless dialog: the constructor loads the text once, and each
 * later call only brings the window forward and scrolls.
 */
#include "CHelpWindow.h"

#include "ShellIcons.h"
#include "resources/son/ShellHelp.h"
#include "resources/son/ShellTexts.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Width and height of the window in average character widths and lines.
constexpr int kWidthChars = 80;
constexpr int kHeightLines = 36;
} // namespace

CHelpWindow::CHelpWindow(QWidget *parent) : QDialog(parent), m_browser(new QTextBrowser)
{
    setWindowTitle(QString::fromUtf8(son_shell_text::kHelpTitle));
    setWindowIcon(appIcon());
    setModal(false);
    m_browser->setHtml(QString::fromUtf8(son_shell_help::kPage));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    resize(kWidthChars * fontMetrics().averageCharWidth(), kHeightLines * fontMetrics().lineSpacing());
}

void CHelpWindow::showAt(const QString &anchor)
{
    // show() changes nothing on a window that is already open, so the two calls after it are
    // needed to bring it to the front.
    show();
    raise();
    activateWindow();
    if (anchor.isEmpty())
        m_browser->verticalScrollBar()->setValue(0);
    else
        m_browser->scrollToAnchor(anchor);
}
