// Modal message boxes with fixed texts, routed through one function so that
// tests can install a handler that records the text and answers at once.
// UI thread only.
#pragma once

#include <QString>
#include <functional>

namespace orux {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A handler gets the text, icon and buttons and returns the answer.
using MessageHandler = std::function<MessageAnswer(const QString &text, MessageIcon, MessageButtons)>;

// Shows text in a modal box (or hands it to the installed handler) and
// returns the button the user pressed. Esc or closing a Yes/No box answers
// Cancel: a dismissal is never taken for the No button.
MessageAnswer messageBox(const QString &text, MessageIcon icon = MessageIcon::None,
                         MessageButtons buttons = MessageButtons::Ok);

// Replaces the real box; an empty handler restores it. Returns the previous one.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace orux
