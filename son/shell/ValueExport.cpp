/*
 * Turns a value table into delimited text and hands it to the clipboard or to a file. For a file,
 * the path comes from a replaceable chooser, and its name decides the delimiter, whichever filter
 * was picked in the dialog.
 */
#include "ValueExport.h"

#include "MessageBox.h"
#include "ValueFile.h"
#include "ValueTable.h"
#include "resources/son/ValueTexts.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

void copyValues(const ValueTable &table)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(delimitedText(table, kTabDelimiter)));
}

QString chooseValuesPath(QWidget *parent)
{
    using namespace son_value_text;
    QFileDialog dialog(parent, QString::fromUtf8(kChooserTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString csvFilter = QString::fromUtf8(kCsvFilter);
    dialog.setNameFilters({QString::fromUtf8(kTsvFilter), csvFilter});
    // Matches the first filter, which is selected at the start; filterSelected reports only later
    // choices by the user.
    dialog.setDefaultSuffix(QString::fromUtf8(kTsvSuffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, csvFilter](const QString &filter) {
        dialog.setDefaultSuffix(QString::fromUtf8(filter == csvFilter ? kCsvSuffix : kTsvSuffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool exportValues(QWidget &window, const ValueTable &table, const ValuesPathChooser &choose)
{
    const QString path = choose ? choose(&window) : QString();
    // A cancelled or missing chooser ends here without a message; false alone does not tell the
    // caller that a write failed.
    if (path.isEmpty())
        return false;
    const std::string target = path.toStdString();
    std::string error;
    // Only a failed write fills in the reason that the message below shows.
    if (writeValueFile(target, delimitedText(table, valueDelimiterFor(target)), error))
        return true;
    orux::messageBox(QString::fromUtf8(son_value_text::kWriteFailed).arg(QString::fromStdString(error)),
                     orux::MessageIcon::Error);
    return false;
}
