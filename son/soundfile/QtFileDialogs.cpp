#include "QtFileDialogs.h"

#include "RawFormatDialog.h"
#include "SoundFileTexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

std::optional<SoundFileChoice> QtFileDialogs::chooseSoundFile(const QString &initialDir, int filterIndex)
{
    QStringList filters;
    for (const char *filter : soundfile_text::kChooserFilters)
        filters << QString::fromUtf8(filter);
    QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(soundfile_text::kChooserTitle), initialDir);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(filterIndex > 0 ? filterIndex - 1 : 0, filters.first()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype chosenFilter = filters.indexOf(dialog.selectedNameFilter());
    return SoundFileChoice{dialog.selectedFiles().first(), chosenFilter < 0 ? filterIndex : int(chosenFilter) + 1};
}

bool QtFileDialogs::editRawFormat(const QString &fileName, RawFormat &format)
{
    RawFormatDialog dialog(fileName, format, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    format = dialog.accepted();
    return true;
}
