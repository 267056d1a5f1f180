#include "DataLogChooser.h"

#include "resources/son/SheetTexts.h"

#include <QFileDialog>
#include <QStringList>

using namespace son_sheet_text;

namespace {

// The 1-based index of the filter the chooser ended with. Qt names it by its
// description alone while the patterns are hidden.
int chosenFilterIndex(const QStringList &filters, const QString &selected, int fallback)
{
    for (qsizetype k = 0; k < filters.size(); ++k) {
        const QString &filter = filters[k];
        if (filter == selected || filter.left(filter.lastIndexOf(u'(')).trimmed() == selected)
            return static_cast<int>(k) + 1;
    }
    return fallback;
}

} // namespace

std::optional<DataLogChoice> chooseDataLogFile(QWidget *parent, const QString &directory, int filterIndex)
{
    QStringList filters;
    for (const char *filter : kDataLogFilters)
        filters << QString::fromUtf8(filter);
    QFileDialog dialog(parent, QString::fromUtf8(kDataLogTitle), directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The list shows each filter's description; the patterns stay hidden.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
    dialog.setDefaultSuffix(QString::fromUtf8(kDataLogSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    return DataLogChoice{path, path.left(path.lastIndexOf(u'/') + 1),
                         chosenFilterIndex(filters, dialog.selectedNameFilter(), filterIndex)};
}
