/*
 * Runs the program's modal Qt dialogs and turns their results into plain values. A request's
 * filters and 1-based filter index go into one shared chooser, and the path comes back with the
 * index of the filter in force at the end, recovered by comparing text. The sound-file chooser
 * only fills in such a request; the raw-format editor hands its checking to its own dialog.
 */
#include "QtFileDialogs.h"

#include "RawFormatDialog.h"
#include "SoundFileTexts.h"
#include "resources/son/FileDialogTexts.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// The 1-based index of the filter the chooser ended with. Qt names it by its
// description alone while the patterns are hidden.
int chosenFilterIndex(const QStringList &filters, const QString &selected, int fallback)
{
    for (qsizetype k = 0; k < filters.size(); ++k) {
        const QString &filter = filters[k];
        // The last parenthesis starts the patterns, so "Wave (PCM) (*.wav)" is compared as "Wave
        // (PCM)". Of two filters with the same description the first wins.
        if (filter == selected || filter.left(filter.lastIndexOf(u'(')).trimmed() == selected)
            return static_cast<int>(k) + 1;
    }
    return fallback;
}

} // namespace

std::optional<SoundFileChoice> showFileChooser(QWidget *parent, const FileChooserRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(request.filters);
    // Index 1 reads element 0; an index of 0 or past the end falls back to the first filter.
    dialog.selectNameFilter(request.filters.value(request.filterIndex - 1, request.filters.value(0)));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SoundFileChoice{dialog.selectedFiles().first(),
                           chosenFilterIndex(request.filters, dialog.selectedNameFilter(), request.filterIndex)};
}

std::optional<SoundFileChoice> QtFileDialogs::chooseSoundFile(const QString &initialDir, int filterIndex)
{
    FileChooserRequest request;
    request.title = QString::fromUtf8(soundfile_text::kChooserTitle);
    request.directory = initialDir;
    for (const char *filter : son_file_dialog::kSoundFileFilters)
        request.filters << QString::fromUtf8(filter);
    request.filterIndex = filterIndex;
    return showFileChooser(QApplication::activeWindow(), request);
}

bool QtFileDialogs::editRawFormat(const QString &fileName, RawFormat &format)
{
    RawFormatDialog dialog(fileName, format, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after OK, so Cancel leaves the caller's values as they were.
    format = dialog.accepted();
    return true;
}
