/*
 * Makes pictures of a widget in two ways: BMP and clipboard pictures are grabs of its pixels,
 * while the other formats are drawn anew through the caller's drawing function. Saving settles the
 * path first, then the format, then for drawn pictures the size, and only then produces the bytes
 * and writes them. Giving up at any of these steps returns 0 before the file is touched.
 */
#include "WindowPicture.h"

#include "BmpFile.h"
#include "MessageBox.h"
#include "PictureEncoding.h"
#include "PictureFile.h"
#include "PictureSizeDialog.h"
#include "resources/son/PictureTexts.h"
#include "resources/son/ShellTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {
constexpr int kPaletteDepth = 8;
constexpr int kTrueColourDepth = 24;
} // namespace

QString chooseBitmapPath(QWidget *parent)
{
    using namespace son_shell_text;
    using namespace son_picture_text;
    // Filter and suffix stand in pairs, so a new format needs one row here. The order of the rows
    // is the order in the dialog, and the first row must keep the default suffix set below.
    const struct {
        const char *filter;
        const char *suffix;
    } kinds[] = {{kBitmapFilter, kBitmapDefaultSuffix},
                 {kPngFilter, kPngSuffix},
                 {kSvgFilter, kSvgSuffix},
                 {kPdfFilter, kPdfSuffix}};
    QFileDialog dialog(parent, QString::fromUtf8(kBitmapChooserTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const auto &kind : kinds)
        filters << QString::fromUtf8(kind.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromUtf8(kBitmapDefaultSuffix));
    // The lambda refers to the local table and dialog, which is valid because the dialog runs and
    // closes before this function returns.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &kinds](const QString &filter) {
        for (const auto &kind : kinds)
            if (filter == QString::fromUtf8(kind.filter))
                dialog.setDefaultSuffix(QString::fromUtf8(kind.suffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

int screenBitsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the depth counts as 24. A 30-bit screen gives 32, a 16-bit one 24 and an
    // 8-bit one 8.
    const int depth = screen ? screen->depth() : kTrueColourDepth;
    if (depth > kTrueColourDepth)
        return 32;
    return depth > kPaletteDepth ? kTrueColourDepth : kPaletteDepth;
}

int savePicture(QWidget &window, const QString &path, const BitmapPathChooser &choose, const PictureDrawing &draw)
{
    using namespace son_picture_text;
    // A given path wins and the chooser is not asked.
    const QString target = path.isEmpty() && choose ? choose(&window) : path;
    if (target.isEmpty())
        return 0;
    const PictureFormat format = pictureFormatOf(target);
    QString error;
    if (format == PictureFormat::Bmp) {
        // The grab is taken after the chooser has closed, and at the window's present size, so no
        // size is asked for.
        const QByteArray bytes = encodeBmp(window.grab().toImage(), screenBitsPerPixel());
        return !bytes.isEmpty() && writePictureFile(target, bytes, error) ? 1 : 0;
    }
    // Checked before the size dialog, so the user is not asked for a size that nothing could use.
    if (!draw)
        return 0;
    const std::optional<QSize> size = askPictureSize(window);
    if (!size)
        return 0;
    const QByteArray bytes = drawnPicture(format, *size, window.logicalDpiX(), draw);
    // Empty bytes are reported as a picture too large, with the size asked for; otherwise error
    // holds the reason from the failed write.
    if (bytes.isEmpty())
        error = QString::fromUtf8(kTooLarge).arg(size->width()).arg(size->height());
    else if (writePictureFile(target, bytes, error))
        return 1;
    orux::messageBox(QString::fromUtf8(kSaveFailed).arg(error), orux::MessageIcon::Error);
    return 0;
}

void copyPicture(QWidget &window) { QGuiApplication::clipboard()->setImage(window.grab().toImage()); }
