// Pictures of a window: saved as a BMP file at the screen's colour depth, or
// put on the clipboard. The picture is a grab of the whole widget, frame
// included. UI thread only.
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks for the path of a new BMP file; an empty text means cancelled.
using BitmapPathChooser = std::function<QString(QWidget *parent)>;

// The save-file chooser "Select BMP File" with the filter "BMP Files
// (*.bmp)", default suffix "Bmp", asking before it overwrites a file.
QString chooseBitmapPath(QWidget *parent);

// Bits per pixel of the pictures: 32 on deeper screens, 24 on 9- to 24-bit
// screens, 8 below.
int screenBitsPerPixel();

// Writes the picture of window to path, or to the path that choose returns
// when path is empty (nothing when it returns none). An existing file is
// replaced. 1 when a file was written, 0 otherwise (no message).
int savePicture(QWidget &window, const QString &path, const BitmapPathChooser &choose);

// Puts the picture of window on the clipboard as an image.
void copyPicture(QWidget &window);
