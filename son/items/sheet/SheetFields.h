// How the sheet's edits show and read numbers, whatever the user's locale:
// '.' as decimal point, text that does not begin with a number reads as 0.
// UI thread only.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

QString sheetIntegerText(std::int32_t value);
// value formatted with a printf format of one double ("%g", "%.15g").
QString sheetRealText(const char *format, double value);

// The decimal number at the start of text; 0 when there is none.
double sheetNumber(const QString &text);
// That number truncated toward zero and clamped to 32 bits.
std::int32_t sheetInteger(const QString &text);

// Gives control its resource number as object name, so that it can be found
// by number; returns control.
template <typename Control>
Control *numbered(Control *control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}
