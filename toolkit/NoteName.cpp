#include "NoteName.h"

#include "TextFormat.h"
#include "resources/toolkit/ToolkitTexts.h"

#include <cmath>
#include <numbers>

std::string sfNoteName(double f, double ref, int german)
{
    if (!(f > 0.0) || !(ref > 0.0))
        return {};
    // Cents above a point 153 semitones below the reference A (a C), which
    // keeps the count positive down to very low frequencies.
    const double cents = 1200.0 * std::log(f / ref) / std::numbers::ln2 + 15300.0;
    // +50: a note within half a semitone below a C is named after that C and
    // takes its octave number too.
    const double octaveFromCents = std::trunc((cents + 50.0) / 1200.0);
    if (!(octaveFromCents > 0.0) || !std::isfinite(octaveFromCents))
        return {};
    const double semitones = cents / 100.0;
    const double nearest = std::floor(semitones + 0.5);
    const double deviation = (semitones - nearest) * 100.0;
    const auto index = static_cast<int>(std::fmod(nearest, 12.0));
    const auto octave = static_cast<int>(octaveFromCents);
    const char *name = german == 1 ? toolkit_text::kNoteNamesGerman[index]
                                   : toolkit_text::kNoteNamesEnglish[index];
    return formatC(toolkit_text::kNoteWithCents, name, german == 1 ? octave - 11 : octave - 8,
                   deviation);
}
