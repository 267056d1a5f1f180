// Driving the program's dialogs in tests as a user would: modal dialogs
// answered from a timer once they are up, real key and mouse events, and
// message boxes recorded. The test programs get their application object
// from DialogTestMain.cpp.
#pragma once

#include "MessageBox.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QAbstractButton;

// Runs act on the first modal dialog of type Dialog once it is shown (polled
// from the event loop), so that an exec() started after this call can be
// answered. act must close the dialog; one left open is rejected and the
// test fails, as it does when no such dialog appears within five seconds.
void whenModalWidget(std::function<bool(QWidget *)> isWanted, std::function<void(QWidget *)> act);

template <typename Dialog>
void whenModal(std::function<void(Dialog *)> act)
{
    whenModalWidget([](QWidget *widget) { return dynamic_cast<Dialog *>(widget) != nullptr; },
                    [act](QWidget *widget) { act(dynamic_cast<Dialog *>(widget)); });
}

// The child of parent that carries the resource number id.
template <typename Control>
Control *control(const QWidget *parent, int id)
{
    return parent->findChild<Control *>(QString::number(id));
}

// Clicks into edit, deletes its text (Ctrl+A, Delete) and types text.
void typeInto(QLineEdit *edit, const QString &text);
// Presses Tab in the focused widget, leaving it.
void pressTab();
// Clicks a button with the left mouse button.
void click(QAbstractButton *button);
// The push button of dialog with the text.
QAbstractButton *buttonNamed(const QWidget *dialog, const QString &text);

struct RecordedMessage {
    QString text;
    orux::MessageIcon icon;
};

// Records every message box while it exists and answers OK.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    std::vector<RecordedMessage> shown;
};
