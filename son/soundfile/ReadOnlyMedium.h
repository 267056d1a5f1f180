// Whether a file lies where nothing may be written beside it: a read-only
// file system or an optical medium. Any thread.
#pragma once

// From the statvfs flags and the statfs file-system type of a mount: true
// for ST_RDONLY, ISO 9660 and UDF.
bool isReadOnlyMount(unsigned long statvfsFlags, long fileSystemType);

// For the file or folder at path; false when path cannot be examined.
bool isReadOnlyMedium(const char *path);
