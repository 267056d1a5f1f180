/*
 * Compares two paths by resolved name and, if those differ, by device and inode.
 */
#include "SameFile.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace {

QString realPath(const QString &path)
{
    char resolved[PATH_MAX];
    if (::realpath(QFile::encodeName(path).constData(), resolved))
        return QFile::decodeName(resolved);
    // realpath fails for a missing file; cleaning still makes "x/../b.wav" and "b.wav" equal.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

bool sameFile(const QString &a, const QString &b)
{
    if (realPath(a) == realPath(b))
        return true;
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}
