// Writes a picture file without ever leaving half a file in place of an old
// one. UI thread only.
#pragma once

#include <QByteArray>
#include <QString>

// True when path now holds bytes. A regular file (or a new one) is written to
// a temporary file beside it and renamed over it; a device or pipe is
// written in place, since renaming over it would replace the device. A
// symbolic link is followed.
// Otherwise error names the file and the system's reason, e.g. "cannot write
// /data/a.png: No space left on device", and an old file is as it was.
bool writePictureFile(const QString &path, const QByteArray &bytes, QString &error);
