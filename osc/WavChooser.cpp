/*
 * Gets the path for a WAV file from the installed handler, or from a save dialog when none is set.
 */
#include "osc/WavChooser.h"

#include "resources/osc/OscRecordTexts.h"

#include <QFileDialog>

namespace osc {

namespace {
WavChooser &installed()
{
    // Built on first use, so a handler can be installed even during static initialization; it
    // starts empty, which tests false.
    static WavChooser chooser;
    return chooser;
}
} // namespace

QString chooseWavFile(QWidget *parent, const QString &folder)
{
    if (installed())
        return installed()(folder);
    QFileDialog dialog(parent, QString::fromUtf8(osc_text::kSaveTitle), folder,
                       QString::fromUtf8(osc_text::kSaveFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromUtf8(osc_text::kSaveExtension));
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

WavChooser setWavChooser(WavChooser chooser)
{
    // Handing back the old handler lets a test put it back afterwards.
    return std::exchange(installed(), std::move(chooser));
}

} // namespace osc
