/*
 * Gives the WAVE metadata parser a positional read callback bound to the descriptor, together with
 * the file's size.
 */
#include "SoundFileMetadata.h"

#include "HeaderFields.h"
#include "WaveMetadata.h"

FileMetadata readSoundFileMetadata(int fd)
{
    const MetadataReadAt readAt = [fd](int64_t offset, unsigned char *into, size_t size) {
        return readExactly(fd, into, static_cast<int64_t>(size), offset);
    };
    return readWaveMetadata(readAt, fileSize(fd));
}
