// Pictures of a window: saved as a BMP file at the screen's colour depth
// (a grab of the whole widget, frame included), as PNG, SVG or PDF drawn
// anew at a size the user chooses, or put on the clipboard. UI thread only.
#pragma once

#include "PictureDrawing.h"

#include <QString>

#include <functional>

class QWidget;

// Asks for the path of a new picture file; an empty text means cancelled.
using BitmapPathChooser = std::function<QString(QWidget *parent)>;

// The save-file chooser "Select BMP File" with the filter "BMP Files
// (*.bmp)" first (the default, suffix "Bmp") and PNG, SVG and PDF after it,
// adding the chosen filter's suffix to a bare name and asking before it
// overwrites a file.
QString chooseBitmapPath(QWidget *parent);

// Bits per pixel of the pictures: 32 on deeper screens, 24 on 9- to 24-bit
// screens, 8 below.
int screenBitsPerPixel();

// Writes the picture of window to path, or to the path that choose returns
// when path is empty (nothing when it returns none); the path's suffix says
// the format. A BMP is the grab of window; a failed one writes nothing and
// says nothing. A PNG, SVG or PDF is drawn by draw at the size that the
// size dialog asks for (cancelled: nothing); a failed one tells the user
// why. An existing file is replaced whole or left as it was. 1 when a file
// was written, 0 otherwise.
int savePicture(QWidget &window, const QString &path, const BitmapPathChooser &choose,
                const PictureDrawing &draw = {});

// Puts the picture of window on the clipboard as an image.
void copyPicture(QWidget &window);
