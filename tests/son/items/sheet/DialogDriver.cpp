/*
 * Modal dialogs are answered from inside their own exec(): a zero timer queued beforehand fires
 * once that nested event loop runs and then polls for the wanted active modal widget. The action
 * works the dialog with simulated key and mouse events and is expected to close it. A dialog left
 * open, or a wrong one at the time limit, is rejected with a test failure so that the blocked
 * exec() can return. Message boxes take another route, a handler that a log object installs for
 * its lifetime.
 */
#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPollMs = 10;
constexpr int kPollLimit = 500; // five seconds

// The shared pointers keep both callables alive between timer rounds, since the function that
// queued the first round has returned by then.
void poll(std::shared_ptr<std::function<bool(QWidget *)>> isWanted, std::shared_ptr<std::function<void(QWidget *)>> act,
          int round)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && (*isWanted)(modal)) {
        // Becomes null if act destroys the dialog, so the check below does not touch freed memory.
        QPointer<QWidget> dialog = modal;
        // Focus moves, and so fields are left, only in the active window.
        modal->activateWindow();
        if (!QTest::qWaitForWindowActive(modal))
            ADD_FAILURE() << "the dialog did not become active";
        (*act)(modal);
        // A failed expectation may have left the dialog open; its exec()
        // must still end.
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the test left the dialog open";
            if (auto *open = qobject_cast<QDialog *>(dialog.data()))
                open->reject();
        }
        return;
    }
    if (round >= kPollLimit) {
        ADD_FAILURE() << "the expected dialog did not appear";
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        return;
    }
    QTimer::singleShot(kPollMs, [isWanted, act, round] { poll(isWanted, act, round + 1); });
}

} // namespace


void whenModalWidget(std::function<bool(QWidget *)> isWanted, std::function<void(QWidget *)> act)
{
    auto wanted = std::make_shared<std::function<bool(QWidget *)>>(std::move(isWanted));
    auto action = std::make_shared<std::function<void(QWidget *)>>(std::move(act));
    QTimer::singleShot(0, [wanted, action] { poll(wanted, action, 0); });
}

void typeInto(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void pressTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void click(QAbstractButton *button)
{
    // Near the left edge: a check or radio button reacts on its indicator
    // and text only, which a stretched button does not centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

QAbstractButton *buttonNamed(const QWidget *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

MessageLog::MessageLog()
{
    orux::setMessageHandler([this](const QString &text, orux::MessageIcon icon, orux::MessageButtons) {
        shown.push_back({text, icon});
        return orux::MessageAnswer::Ok;
    });
}

MessageLog::~MessageLog()
{
    // The handler captures this, so it must be removed before the log is gone.
    orux::setMessageHandler({});
}
