/*
 * Builds a menu entry in one arg() call, so a "%1" inside text survives.
 */
#include "NumberedMenuEntry.h"

#include "resources/son/CommandTexts.h"

QString numberedMenuEntry(int index, const QString &text)
{
    QString shown = text;
    shown.replace(u'&', QStringLiteral("&&"));
    return QString::fromUtf8(son_command_text::kNumberedEntry).arg(QString::number(index + 1), shown);
}
