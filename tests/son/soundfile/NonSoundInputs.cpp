/*
 * Builds on disk the inputs that a sound file reader has to refuse or find empty, and returns each
 * path with the reason text expected for it. The files are laid down under the temporary paths
 * first, and the list then refers to them by name.
 */
#include "NonSoundInputs.h"

#include "SoundFixtures.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

std::vector<NonSoundInput> makeNonSoundInputs()
{
    const std::string folder = tempPath("folder.wav");
    std::filesystem::create_directories(folder);
    const std::string fifo = tempPath("fifo.wav");
    // A FIFO left by an earlier call is taken as it is, so the list can be built again in the same
    // folder.
    if (::mkfifo(fifo.c_str(), 0600) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot make " + fifo);
    const char *notRegular = "Not a regular file (a pipe, a device or a socket)";
    const char *noFrames = "The file holds no sample frames";
    std::vector<NonSoundInput> inputs = {
        {"a folder", folder, "Is a directory"},
        {"a FIFO without a writer", fifo, notRegular, false, true},
        {"a device", "/dev/null", notRegular},
        {"a missing file", tempPath("missing.wav"), "No such file or directory"},
        {"an empty file", writeTempFile("empty.wav", {}), noFrames, true},
        {"a WAVE file of no frames", writeTempFile("noframes.wav", canonicalWave(1, 16, 8000, {})), noFrames, true},
    };
    // Root reads whatever the permissions say.
    if (::geteuid() != 0) {
        // The content is a well-formed WAVE file with 100 data bytes, so the missing permission is
        // the one reason to refuse it.
        const std::string locked = writeTempFile("locked.wav", canonicalWave(1, 16, 8000, Bytes(100, 0)));
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        inputs.push_back({"an unreadable file", locked, "Permission denied"});
    }
    return inputs;
}
