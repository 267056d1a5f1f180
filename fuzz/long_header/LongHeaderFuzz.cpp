// The readers of the long WAVE family on their own (RF64 and BW64, Wave64,
// and the WAVE reader's repair of overflowed sizes): whatever the sizes in
// ds64, in its table or in 64-bit chunk headers claim, a recognised record
// describes frames inside the file that all decode.
#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "Rf64Reader.h"
#include "SoundChecks.h"
#include "Wave64Reader.h"
#include "WaveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const MemoryFile file(data, size);
    for (auto reader : {readRf64Header, readWave64Header, readWaveHeader}) {
        SfRecord rec;
        rec.fd = file.fd();
        const SfReaderResult result = reader(rec);
        if (result.outcome == SfRecognition::Refused)
            FUZZ_CHECK(result.message != nullptr);
        if (result.outcome == SfRecognition::Recognised) {
            checkRecord(rec, size);
            readEdges(rec);
        }
    }
    return 0;
}
