/*
 * Words the spectrum pane's texts from a record, its region, the settings and a cursor reading.
 * The layouts are templates filled by formatC, so the arguments have to follow the order of the
 * template they are passed with. Nothing is kept between calls.
 */
#include "FftStatusText.h"

#include "FileNotes.h"
#include "LevelWindow.h"
#include "SfRecord.h"
#include "SfSpecParams.h"
#include "resources/son/FftTexts.h"
#include "resources/son/HeadTexts.h"
#include "toolkit/CommaNumber.h"
#include "toolkit/NoteName.h"
#include "toolkit/ShortPath.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

using namespace son_fft;

namespace {

constexpr int kCompactTime = 0;

double seconds(double frames, double sr) { return sr > 0.0 ? frames / sr : 0.0; }

const char *formatName(std::uint32_t fmt)
{
    // SF_WAVE is tested first and so wins when both bits are set.
    if (fmt & SF_WAVE)
        return son_head::kFormatWave;
    return (fmt & SF_SWAP) ? son_head::kFormatAiff : son_head::kFormatUnknown;
}

} // namespace

std::string fftStatusText(const SfRecord &record, std::uint32_t start, const FftCursorReading &cursor, bool db,
                          double reference, int notation)
{
    const std::string note = sfNoteName(cursor.frequency, reference, notation);
    // db only selects the template; the level is printed as it came, without conversion.
    return sfShortPath(record.name, kNameLength) +
           formatC(kStatusStart, sfFramesToTime(start, float(record.sr), kCompactTime).c_str()) +
           formatC(db ? kStatusCursorDb : kStatusCursorLinear, cursor.bin, cursor.frequency, cursor.level,
                   note.c_str());
}

std::string fftInfoText(const SfRecord &record, const FftRegion &region, const SfSpecParams &p,
                        const float *spectrum, int count)
{
    const double sr = record.sr;
    // Without a spectrum the default level window supplies the two printed levels, so no buffer is
    // read.
    const SfLevelWindow levels = spectrum ? sfCurveRange(spectrum, count) : SfLevelWindow{};
    // The last value is the width of a bin, the rate over Lfft: 44100 / 1024 is about 43.07 Hz. An
    // Lfft of zero prints 0.
    return formatC(son_head::kInfoFile, record.name, formatName(record.fmt), long(record.sr), record.nch, record.bps,
                   seconds(record.len, sr)) +
           fileNoteLines(record.notes) + formatC(son_head::kInfoSelection, seconds(region.start, sr), seconds(region.end, sr), region.channel) +
           formatC(kInfoParams, p.Lfft, p.Lwdw, p.Shift, p.IWin, p.Floor, p.Range, double(p.Fmin), double(p.Fmax),
                   levels.low, levels.high, p.Lfft > 0 ? sr / p.Lfft : 0.0);
}

std::string fftLogLine(const SfRecord &record, const FftRegion &region, const SfSpecParams &p,
                       const FftCursorReading &cursor)
{
    const double sr = record.sr;
    // One formatter gives the times, frequency and level the same number of decimals. The strings
    // it returns last until formatC is done, which keeps their c_str() pointers valid.
    const auto comma = [](double x) { return sfCommaNumber(x, kLogDecimals); };
    return formatC(kLogLine, record.name, region.channel, comma(seconds(region.start, sr)).c_str(),
                   comma(seconds(region.end, sr)).c_str(), p.Lfft, p.IWin, comma(cursor.frequency).c_str(),
                   comma(cursor.level).c_str());
}
