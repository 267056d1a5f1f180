/*
 * Writes picture bytes to a path, straight into the device for a stream target and through
 * writeValueFile otherwise; error is set only on failure.
 */
#include "PictureFile.h"

#include "OutputTarget.h"
#include "ValueFile.h"
#include "resources/son/PictureTexts.h"

#include <QFile>
#include <QFileInfo>

#include <string>

bool writePictureFile(const QString &path, const QByteArray &bytes, QString &error)
{
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo link(path);
    // A link whose target does not exist keeps path, since canonicalFilePath would return an empty
    // string.
    const QString resolved = link.isSymLink() && link.exists() ? link.canonicalFilePath() : path;
    const std::string target = QFile::encodeName(resolved).toStdString();
    if (orux::settings::isStreamTarget(target)) {
        QFile device(path);
        // Unbuffered, so a failed write shows in the count here, not at closing.
        if (device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && device.write(bytes) == bytes.size())
            return true;
        error = QString::fromUtf8(son_picture_text::kCannotWrite).arg(path, device.errorString());
        return false;
    }
    std::string reason;
    if (writeValueFile(target, bytes.toStdString(), reason))
        return true;
    error = QFile::decodeName(QByteArray::fromStdString(reason));
    return false;
}
