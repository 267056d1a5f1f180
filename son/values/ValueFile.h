// Writes exported values to a file without ever leaving half a file: the
// text goes to a temporary file beside path, is flushed to the disk and then
// renamed over path. Any thread.
#pragma once

#include <string>

// True when path now holds text. Otherwise path is as it was, the temporary
// file is gone and error names the step and the system's reason, e.g.
// "cannot write /data/a.csv: No space left on device".
bool writeValueFile(const std::string &path, const std::string &text, std::string &error);
