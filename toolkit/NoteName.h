// Note names with their deviation in cents.
#ifndef ORUX_TOOLKIT_NOTE_NAME_H
#define ORUX_TOOLKIT_NOTE_NAME_H

#include <string>

// Name, octave and deviation of the frequency f (Hz) from the nearest
// equal-tempered note, with ref (Hz) the pitch of A: "A4+0Cent",
// "C4+0.029Cent". german 0 names B flat "Bb" and numbers octaves
// scientifically (ref is A4); german 1 uses "B" and "H" with ref as a1.
// Empty for f or ref not positive and below about 0.13 Hz at ref 440.
// Any thread.
std::string sfNoteName(double f, double ref, int german);

#endif
