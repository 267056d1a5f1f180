/*
 * Fills a save request for the shared file chooser and splits the folder off the path it returns.
 */
#include "DataLogChooser.h"

#include "QtFileDialogs.h"
#include "resources/son/SheetTexts.h"

using namespace son_sheet_text;

std::optional<DataLogChoice> chooseDataLogFile(QWidget *parent, const QString &directory, int filterIndex)
{
    FileChooserRequest request;
    request.title = QString::fromUtf8(kDataLogTitle);
    request.directory = directory;
    for (const char *filter : kDataLogFilters)
        request.filters << QString::fromUtf8(filter);
    request.filterIndex = filterIndex;
    request.save = true;
    request.defaultSuffix = QString::fromUtf8(kDataLogSuffix);
    const std::optional<SoundFileChoice> choice = showFileChooser(parent, request);
    if (!choice)
        return std::nullopt;
    // Adding 1 keeps the slash: "/home/a/log.txt" has its last one at index 7, so the first 8
    // characters, "/home/a/", are the folder.
    return DataLogChoice{choice->path, choice->path.left(choice->path.lastIndexOf(u'/') + 1), choice->filterIndex};
}
