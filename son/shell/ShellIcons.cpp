/*
 * Turns the XPM texts into pixmaps whose mask colour is transparent, then wraps them as icons:
 * whole for the two single pictures, cut left to right for the two strips.
 */
#include "ShellIcons.h"

#include "resources/son/ShellImages.h"

#include <QBitmap>
#include <QPixmap>

namespace {

using namespace son_shell_image;

// The picture with the mask colour transparent.
QPixmap masked(const char *const *xpm)
{
    QPixmap picture(xpm);
    picture.setMask(picture.createMaskFromColor(QColor(QRgb(kMaskRgb)), Qt::MaskInColor));
    return picture;
}

// Cuts a strip of equal images apart.
QList<QIcon> splitStrip(const char *const *xpm)
{
    const QPixmap strip = masked(xpm);
    QList<QIcon> icons;
    // A remainder narrower than one image is dropped: with 16-pixel images, a 40-pixel strip gives
    // two icons, at x 0 and 16.
    for (int x = 0; x + kImageWidth <= strip.width(); x += kImageWidth)
        icons.append(QIcon(strip.copy(x, 0, kImageWidth, kImageHeight)));
    return icons;
}

} // namespace

QIcon appIcon() { return QIcon(masked(kAppIcon)); }

QIcon documentIcon() { return QIcon(masked(kDocumentIcon)); }

QList<QIcon> treeImages() { return splitStrip(kTreeImages); }

QList<QIcon> toolbarImages() { return splitStrip(kToolbar); }
