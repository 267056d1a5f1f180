// Drives the test-tone window the way a user does: real mouse clicks on the
// controls, typing into the edits and moving the focus away.
#pragma once

#include "sigtone/CMainFrame.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

class QAbstractButton;
class QLineEdit;

namespace sigtone {

// The control with number id on the form of frame.
template <typename Control>
Control *control(QWidget &frame, int id)
{
    auto *found = frame.findChild<Control *>(QString::number(id));
    EXPECT_NE(found, nullptr) << "control " << id;
    return found;
}

// Shows frame and waits until it is the active window, so focus moves.
void showActive(QWidget &frame);

// A left click where the button reacts (for a radio button: its indicator).
void click(QAbstractButton &button);

// Focuses edit, replaces its text by typing text, and leaves it by clicking
// into the edit next.
void typeInto(QLineEdit &edit, const QString &text, QLineEdit &next);

} // namespace sigtone
