// A sound file named to the module, opened as the tools open it (decoded
// through the decode cache when compressed). Any thread, without the GIL.
#pragma once

#include "ToolSoundFile.h"

#include <string>

// Opens path into file; throws FileError when it cannot be opened, is not
// recognised by the readers or holds no sample frames.
void openSound(const std::string &path, ToolSoundFile &file);
