// A sound file through the analysis program's header readers (WAVE, AU,
// AIFF, in the program's order), then through the channel readers and the
// overview envelopes, as opening and showing the file does.
#include "FormatDetection.h"
#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "OverviewEnvelopes.h"
#include "SoundChecks.h"

#include <vector>

namespace {

// Headers that claim thousands of channels are common among fuzzed inputs;
// fewer points keep their buffers (and the runs) small.
int envelopePoints(int nch) { return nch > 256 ? 2 : 8; }

void computeEnvelopes(const SfRecord &rec)
{
    const int points = envelopePoints(rec.nch);
    std::vector<float> values(static_cast<size_t>(rec.nch) * static_cast<size_t>(points));
    FUZZ_CHECK(computeWaveEnvelope(rec, points, values.data(), {}) == EnvelopeOutcome::Done);
    checkRange(rec, values.data(), static_cast<int>(values.size()));
    FUZZ_CHECK(computeRmsEnvelope(rec, points, values.data(), {}) == EnvelopeOutcome::Done);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const MemoryFile file(data, size);
    SfRecord rec;
    rec.fd = file.fd();
    const SfDetection detection = detectFormat(rec);
    for (const char *message : detection.messages)
        FUZZ_CHECK(message != nullptr);
    if (detection.outcome == SfRecognition::Refused)
        FUZZ_CHECK(!detection.messages.empty());
    if (detection.outcome == SfRecognition::Recognised) {
        checkRecord(rec, size);
        readEdges(rec);
        computeEnvelopes(rec);
    }
    return 0;
}
