// The shell's pictures as icons and pixmaps, made from the XPM texts of the
// resources. UI thread only (needs a GUI application).
#pragma once

#include <QIcon>
#include <QList>

// Icon 128 of the application and icon 129 of the analysis documents.
QIcon appIcon();
QIcon documentIcon();

// The twelve images of bitmap 131 (16 x 15 pixels, mask colour transparent).
QList<QIcon> treeImages();

// The three toolbar buttons: Print, About, context help.
QList<QIcon> toolbarImages();
