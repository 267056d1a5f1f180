/*
 * Opens a file through the tools' opener and turns the failures recorded in the file object into a
 * FileError, so callers continue only with recognised sound that has frames.
 */
#include "OpenSound.h"

#include "PythonErrors.h"

#include <cstring>

void openSound(const std::string &path, ToolSoundFile &file)
{
    openToolSoundFile(path, file);
    // Only this failure can carry an errno; the two below keep 0 and become a plain OSError.
    if (!file.cannotOpen.empty())
        throw FileError(file.cannotOpen, file.openError, file.openError != 0 ? std::strerror(file.openError) : "",
                        path);
    if (const std::string noFrames = noFramesMessage(path, file); !noFrames.empty())
        throw FileError(noFrames);
    if (file.detection.outcome != SfRecognition::Recognised) {
        std::string message = path + " is not a sound file the readers recognise";
        for (const char *said : file.detection.messages)
            message += std::string(" (") + said + ")";
        throw FileError(message);
    }
}
