// Whether a tool's table reached its standard output. Main thread.
#pragma once

#include <string>

// Flushes standard output. Empty when every write to it and the flush
// succeeded; else the message with the reason ("Cannot write to standard
// output: No space left on device"). The stream keeps its error indicator,
// so a write that failed anywhere before is seen here too.
std::string standardOutputFailure();
