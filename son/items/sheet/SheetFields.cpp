/*
 * Converts between numbers and edit texts; integers are read as real numbers first and then cut,
 * so "12.7" gives 12.
 */
#include "SheetFields.h"

#include "ParamConversions.h"
#include "toolkit/TextFormat.h"

QString sheetIntegerText(std::int32_t value)
{
    return QString::number(value);
}

QString sheetRealText(const char *format, double value)
{
    return QString::fromStdString(formatC(format, value));
}

double sheetNumber(const QString &text)
{
    return sfLeadingNumber(text.toStdString());
}

std::int32_t sheetInteger(const QString &text)
{
    return sfTruncateToInt32(sheetNumber(text));
}
