/*
 * Tries the header readers in a fixed order on one shared record, collecting messages until one
 * claims the file.
 */
#include "FormatDetection.h"

#include "AiffChunkReader.h"
#include "AiffReader.h"
#include "AuReader.h"
#include "Rf64Reader.h"
#include "Wave64Reader.h"
#include "WaveReader.h"

SfDetection detectFormat(SfRecord &rec)
{
    SfDetection detection;
    for (auto reader : {readWaveHeader, readAuHeader, readAiffHeader, readAiffChunks, readRf64Header,
                        readWave64Header}) {
        rec.fmt = 0;
        rec.notes = 0;
        const SfReaderResult result = reader(rec);
        if (result.message != nullptr)
            detection.messages.push_back(result.message);
        // A refusal ends the search as recognition does, so later readers never see that file.
        // Messages from readers that passed are kept.
        if (result.outcome != SfRecognition::NotMine) {
            detection.outcome = result.outcome;
            break;
        }
    }
    return detection;
}
