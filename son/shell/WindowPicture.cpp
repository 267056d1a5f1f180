#include "WindowPicture.h"

#include "BmpFile.h"
#include "resources/son/ShellTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

namespace {
constexpr int kPaletteDepth = 8;
constexpr int kTrueColourDepth = 24;
} // namespace

QString chooseBitmapPath(QWidget *parent)
{
    using namespace son_shell_text;
    QFileDialog dialog(parent, QString::fromUtf8(kBitmapChooserTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(kBitmapFilter));
    dialog.setDefaultSuffix(QString::fromUtf8(kBitmapDefaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

int screenBitsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : kTrueColourDepth;
    if (depth > kTrueColourDepth)
        return 32;
    return depth > kPaletteDepth ? kTrueColourDepth : kPaletteDepth;
}

int savePicture(QWidget &window, const QString &path, const BitmapPathChooser &choose)
{
    const QImage picture = window.grab().toImage();
    const QByteArray bytes = encodeBmp(picture, screenBitsPerPixel());
    if (bytes.isEmpty())
        return 0;
    const QString target = path.isEmpty() && choose ? choose(&window) : path;
    if (target.isEmpty())
        return 0;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return 0;
    return 1;
}

void copyPicture(QWidget &window) { QGuiApplication::clipboard()->setImage(window.grab().toImage()); }
