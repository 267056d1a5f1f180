/*
 * Puts a question to the user and returns the answer. An installed handler takes the call first
 * and no widget is then made; otherwise the arguments are translated to Qt's enums, a QMessageBox
 * runs modally and its result code is translated back. The handler lives in one static slot that
 * setMessageHandler() swaps.
 */
#include "MessageBox.h"

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>

namespace orux {

namespace {

MessageHandler &installedHandler()
{
    // Built on first use, so a handler may also be installed while other static objects are still
    // being constructed.
    static MessageHandler handler;
    return handler;
}

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

MessageAnswer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    // Ok and every code without a case of its own end here.
    default: return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer messageBox(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    if (const MessageHandler &handler = installedHandler())
        return handler(text, icon, buttons);
    QMessageBox box(toQt(icon), QApplication::applicationName(), text, toQt(buttons),
                    QApplication::activeWindow());
    if (buttons == MessageButtons::YesNo) {
        // Qt would take No as the escape button; a hidden Cancel takes Esc and the close button.
        QPushButton *dismiss = box.addButton(QMessageBox::Cancel);
        dismiss->hide();
        // Esc now makes exec() return Cancel, which fromQt() maps to MessageAnswer::Cancel
        // although the box shows only Yes and No.
        box.setEscapeButton(dismiss);
    }
    return fromQt(box.exec());
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    // The moved-from slot has an unspecified value until the next line assigns it.
    MessageHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

} // namespace orux
