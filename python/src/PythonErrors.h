// Failures of the module as C++ exceptions, thrown with or without the GIL
// and turned into Python exceptions when the call returns: FileError into
// OSError (FileNotFoundError, IsADirectoryError, PermissionError by its
// errno), std::invalid_argument into ValueError (the tool's "--name" read
// as the keyword "name"), std::bad_alloc into MemoryError.
#pragma once

#include <stdexcept>
#include <string>

struct FileError : std::runtime_error {
    // message: the whole text, naming the file. error: the errno, with
    // reason its text; 0 when the failure has none (a file the readers do
    // not recognise, one that cannot be decoded).
    FileError(const std::string &message, int error = 0, const std::string &reason = {},
              const std::string &path = {})
        : std::runtime_error(message), error(error), reason(reason), path(path)
    {
    }
    int error;
    std::string reason;
    std::string path;
};

// Registers the translation of FileError and std::invalid_argument; once, at
// import.
void registerErrorTranslation();
