// Note names with their deviation in cents from an equal-tempered scale.
#include "OruxDsp.h"

#include <cmath>
#include <cstdio>

namespace {

// 1200 / ln 2 held in single precision: 880 Hz against 440 Hz reads
// -2.8e-05 cent, and tools that log these texts rely on that.
constexpr float centsPerNaturalLog = 1731.234f;
constexpr float lowestFrequency = 16; // Hz; nothing at or below is named
constexpr int semitonesPerOctave = 12;
constexpr int semitonesFromAToC = 3;
constexpr int englishOctaveOffset = 3; // C4 is middle C
constexpr size_t textSize = 32;
constexpr const char *nameFormat = "%s%d%+.2gcent\t";

// Indexed by semitones above A.
constexpr const char *englishNames[semitonesPerOctave] = {"A",  "Bb", "B",  "C", "C#", "D",
                                                         "D#", "E",  "F",  "F#", "G", "G#"};
constexpr const char *germanNames[semitonesPerOctave] = {"A",  "B", "H",  "C", "C#", "D",
                                                        "D#", "E", "F",  "F#", "G", "G#"};

} // namespace

extern "C" double Hz2Name(char *text, float f, float ref, int english)
{
    if (!(f > lowestFrequency) || !std::isfinite(f) || !(ref > 0) || !std::isfinite(ref)) {
        text[0] = '\0';
        return 0;
    }
    const long double cents = centsPerNaturalLog * logl(static_cast<long double>(f) / ref);
    // Nearest semitone, halves away from zero.
    const int semitones = static_cast<int>(cents > 0 ? truncl(cents / 100 + 0.5L) : truncl(cents / 100 - 0.5L));
    int octave = semitones / semitonesPerOctave;
    int note = semitones - semitonesPerOctave * octave;
    if (note < 0)
        note += semitonesPerOctave;
    // Octave numbers change at C, not at A.
    if (note >= semitonesFromAToC || (note == 0 && semitones < 0))
        ++octave;
    if (semitones >= 0)
        ++octave;
    const float deviation = static_cast<float>(cents - 100.0L * semitones);
    std::snprintf(text, textSize, nameFormat, english ? englishNames[note] : germanNames[note],
                  english ? octave + englishOctaveOffset : octave, static_cast<double>(deviation));
    return deviation;
}
