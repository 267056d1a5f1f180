// Whether two paths name the same sound file. Any thread.
#pragma once

#include <QString>

// True when both paths resolve to the same real path (symbolic links,
// "." and ".." followed), or both exist and are the same file (device and
// inode: hard links, and other spellings on case-blind file systems). Two
// paths that do not exist are the same only when they are equal after
// cleaning.
bool sameFile(const QString &a, const QString &b);
