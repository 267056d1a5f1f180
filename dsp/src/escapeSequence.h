// Terminal escape sequences of cursor and editing keys as PC key codes.
#pragma once

#include <string_view>

namespace orux::dsp {

// Longest sequence after the escape byte that is read as one key.
constexpr size_t maxEscapeSequence = 16;

// True when byte ends a sequence that began with escape: after "[" or "O",
// any final byte from '@' to '~'; a first byte other than '[' and 'O' ends
// it at once.
bool endsEscapeSequence(std::string_view sequence);

// Key code of the bytes that followed an escape byte: "[A" or "OA" (up),
// "[1;5A" (up with a modifier, which is dropped), "[5~" (page up) and the
// like give 256 + the PC scan code (SF_KEY_ values); anything else, or
// nothing, gives 27, the escape key itself.
int escapeSequenceKey(std::string_view sequence);

} // namespace orux::dsp
