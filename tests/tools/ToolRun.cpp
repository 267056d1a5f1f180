/*
 * Runs a command through the shell with its streams sent to files, then reads both files back
 * whole.
 */
#include "ToolRun.h"

#include "SoundFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace {
constexpr const char *kTimeLimit = "timeout 60 ";
} // namespace

std::string readWholeFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ToolRun runTool(const std::string &program, const std::string &args, const std::string &redirect)
{
    const std::string outPath = tempPath("tool.out");
    const std::string errPath = tempPath("tool.err");
    // A redirected run never writes this file, so output left from an earlier run would pass for
    // its own.
    std::remove(outPath.c_str());
    const std::string out = redirect.empty() ? ">'" + outPath + "'" : redirect;
    const int status = std::system((kTimeLimit + program + " " + args + " " + out + " 2>'" + errPath + "'").c_str());
    ToolRun run;
    // Stays -1 when the shell itself was ended by a signal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readWholeFile(outPath);
    run.err = readWholeFile(errPath);
    return run;
}
