// Console helpers for small command-line tools.
#include "OruxDsp.h"

#include "RawTerminal.h"
#include "escapeSequence.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr char escapeByte = 27;
constexpr int dieStatus = -1;

// A background job that touched its controlling terminal would be stopped
// by SIGTTIN or SIGTTOU; such a job has no keys to read anyway. A terminal
// that is not the controlling one has no foreground group (-1) and is safe.
bool inBackground(int fd)
{
    const pid_t foreground = ::tcgetpgrp(fd);
    return foreground != -1 && foreground != ::getpgrp();
}

} // namespace

extern "C" {

void conDie(const char *message)
{
    std::fprintf(stderr, "%s\n", message);
    std::exit(dieStatus);
}

int conGetKey(int *key)
{
    if (!::isatty(STDIN_FILENO) || inBackground(STDIN_FILENO))
        return 0;
    const orux::dsp::RawTerminal terminal(STDIN_FILENO);
    char byte = 0;
    if (!terminal.active() || !terminal.readByte(&byte))
        return 0;
    if (byte != escapeByte) {
        *key = static_cast<unsigned char>(byte);
        return 1;
    }
    // The bytes of one sequence arrive together; stop at its final byte so
    // a key typed after it stays for the next call.
    std::string sequence;
    while (sequence.size() < orux::dsp::maxEscapeSequence && !orux::dsp::endsEscapeSequence(sequence) &&
           terminal.readByte(&byte))
        sequence += byte;
    *key = orux::dsp::escapeSequenceKey(sequence);
    return 1;
}

} // extern "C"
