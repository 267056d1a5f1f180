// A check a sheet page's texts fail: the message and the control to focus.
#pragma once

#include <QString>

#include <optional>

class QWidget;

struct SheetProblem {
    QString message;
    QWidget *focus = nullptr;
};
