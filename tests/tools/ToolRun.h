// Runs a command-line tool as a script would and keeps what it said.
#pragma once

#include <string>

struct ToolRun {
    int status = -1; // exit status; 124 when it did not end in time
    std::string out;
    std::string err;
};

// Runs "program args" through the shell in the working folder, with a time
// limit so a tool that waits for ever fails instead of hanging the test.
// Standard output is kept, unless redirect sends it elsewhere (">/dev/full",
// ">&-" to close it); standard error is kept always.
ToolRun runTool(const std::string &program, const std::string &args, const std::string &redirect = {});

// The bytes of a file a tool wrote; empty when there is none.
std::string readWholeFile(const std::string &path);
