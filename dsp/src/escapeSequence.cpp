#include "escapeSequence.h"

#include "OruxDsp.h"

#include <cstdlib>
#include <string>

namespace orux::dsp {

namespace {

constexpr int escapeKey = 27;

struct FinalKey {
    char final;
    int key;
};

// CSI and SS3 sequences that a letter names.
constexpr FinalKey letterKeys[] = {
    {'A', SF_KEY_UP},   {'B', SF_KEY_DOWN}, {'C', SF_KEY_RIGHT},
    {'D', SF_KEY_LEFT}, {'H', SF_KEY_HOME}, {'F', SF_KEY_END},
};

// "ESC [ n ~" sequences of the editing keys, by n (xterm and the Linux
// console use both 1 and 7 for Home, 4 and 8 for End).
constexpr int tildeKeys[] = {
    0,          SF_KEY_HOME,    SF_KEY_INSERT,    SF_KEY_DELETE, SF_KEY_END,
    SF_KEY_PAGE_UP, SF_KEY_PAGE_DOWN, SF_KEY_HOME, SF_KEY_END,
};

bool isIntroducer(char c)
{
    return c == '[' || c == 'O';
}

bool isFinal(char c)
{
    return c >= '@' && c <= '~';
}

} // namespace

bool endsEscapeSequence(std::string_view sequence)
{
    if (sequence.empty())
        return false;
    if (!isIntroducer(sequence.front()))
        return true;
    return sequence.size() > 1 && isFinal(sequence.back());
}

int escapeSequenceKey(std::string_view sequence)
{
    if (sequence.size() < 2 || !isIntroducer(sequence.front()) || !isFinal(sequence.back()))
        return escapeKey;
    const char final = sequence.back();
    for (const FinalKey &entry : letterKeys) {
        if (entry.final == final)
            return entry.key;
    }
    if (final != '~' || sequence.front() != '[')
        return escapeKey;
    // The first parameter names the key; a modifier may follow after ';'.
    const int number = std::atoi(std::string(sequence.substr(1)).c_str());
    if (number > 0 && number < static_cast<int>(std::size(tildeKeys)))
        return tildeKeys[number];
    return escapeKey;
}

} // namespace orux::dsp
