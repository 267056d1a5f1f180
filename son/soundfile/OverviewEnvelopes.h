// The two overview envelopes of a sound file at screen resolution. Each
// reads the file once from front to back. UI thread (they report progress
// through the callback), one record at a time.
#pragma once

#include "SfRecord.h"

#include <QString>
#include <functional>

// Receives a progress text such as "Prepare Wav 42%".
using SfProgressText = std::function<void(const QString &text)>;

enum class EnvelopeOutcome {
    Done,
    Unsupported, // bps is not 1..4: values untouched
    NoMemory,    // the read buffer could not be allocated: values untouched
};

// Waveform envelope of every channel: points / 2 blocks of L = 2 len / points
// frames, read one after another from ofs. Block j of channel c gives
// values[c * points + 2j] and [.. + 1]: (minimum, maximum) for 8-bit
// samples, (maximum, minimum) for wider ones, in raw sample units. A file of
// fewer frames than blocks (L = 0) spreads its frames over the blocks: block
// j shows frame j * len / blocks, so no block is empty; a file without
// frames gives zeros. values holds nch * points floats; points is even and
// at least 2.
// Progress: "Prepare Wav %d%%" whenever the percentage of blocks done grows.
EnvelopeOutcome computeWaveEnvelope(const SfRecord &rec, int points, float *values, const SfProgressText &progress);

// RMS envelope of every channel: points points of w = len / points frames.
// Point k of channel c: values[c * points + k] = 10 log10(S / w) dB, S the
// sum of the squared samples, or 0 when S is 0. Short files spread their
// frames as above (one frame per point). Progress: "Prepare Rms %d%%".
EnvelopeOutcome computeRmsEnvelope(const SfRecord &rec, int points, float *values, const SfProgressText &progress);
