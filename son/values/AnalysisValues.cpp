/*
 * Turns raw analysis arrays into blocks of text cells, passing numbers through valueText and
 * secondsText so that the tables share one notation. A builder names its columns first and then
 * appends rows in index order, so a null main array still gives a valid table, with a header and
 * no rows. prependOrigin is a separate step for a finished block. The arrays are only read during
 * the call and nothing is kept between calls.
 */
#include "AnalysisValues.h"

#include "SonagramComputation.h"
#include "ValueNumber.h"

#include <cstddef>

namespace {

// The cast to double comes before the product, since bin * sr can exceed an int: bin 50000 at
// 48000 Hz is already 2.4e9. Bin 10 of a 512-point FFT at 16000 Hz gives 312.5; an lfft of 0 gives
// 0 instead of a division by zero.
std::string binFrequency(int bin, int lfft, int sr)
{
    return valueText(lfft > 0 ? static_cast<double>(bin) * sr / lfft : 0.0);
}

std::string analysisComment(const SfSpecParams &p)
{
    // The casts pick an overload: a plain int converts equally well to double and to int64_t, so
    // valueText(p.Lfft) would not compile.
    std::string text = "analysis: FFT length " + valueText(std::int64_t(p.Lfft)) + ", window length " +
                       valueText(std::int64_t(p.Lwdw)) + ", window " + valueText(std::int64_t(p.IWin)) +
                       ", shift " + valueText(std::int64_t(p.Shift)) + ", Fmax " + valueText(double(p.Fmax)) +
                       " Hz, range " + valueText(std::int64_t(p.Range)) + " dB";
    if (p.CepFreq > 0.0)
        text += ", cepstral cut-off " + valueText(p.CepFreq) + " Hz";
    return text;
}

} // namespace

void prependOrigin(ValueBlock &block, const ValueOrigin &origin, const SfSpecParams *params)
{
    const SfAnalysisRegion &r = origin.region;
    std::vector<std::string> comments{
        "file: " + origin.file,
        "channel: " + valueText(std::int64_t(r.channel)),
        "region: frames " + valueText(std::int64_t(r.start)) + " to " + valueText(std::int64_t(r.end)) + ", " +
            secondsText(r.start, origin.sr) + " s to " + secondsText(r.end, origin.sr) + " s at " +
            valueText(std::int64_t(origin.sr)) + " Hz",
    };
    if (params)
        comments.push_back(analysisComment(*params));
    // Inserting the whole range at once keeps the lines in their order; inserting them singly at
    // begin() would reverse them.
    block.comments.insert(block.comments.begin(), comments.begin(), comments.end());
}

ValueBlock spectrumValues(const float *level, const float *smoothed, int bins, int lfft, int sr)
{
    ValueBlock block;
    block.columns = {"bin", "frequency_hz", "level"};
    if (smoothed)
        block.columns.emplace_back("smoothed");
    // The pointer test sits in the loop condition, so a null level yields no rows. When smoothed
    // is given it must hold at least bins values too.
    for (int k = 0; level && k < bins; ++k) {
        std::vector<std::string> row{valueText(std::int64_t(k)), binFrequency(k, lfft, sr),
                                     valueText(double(level[k]))};
        if (smoothed)
            row.push_back(valueText(double(smoothed[k])));
        block.rows.push_back(std::move(row));
    }
    return block;
}

ValueBlock sonagramRmsValues(const float *rms, int width, const SfAnalysisRegion &region)
{
    ValueBlock block;
    block.columns = {"column", "frame", "rms_db"};
    for (int i = 0; rms && i < width; ++i)
        block.rows.push_back({valueText(std::int64_t(i)), valueText(sfSonagramColumnFrame(i, width, region)),
                              valueText(double(rms[i]))});
    return block;
}

ValueBlock rmsCurveValues(const float *rms, int width, const SfAnalysisRegion &region, int sr)
{
    ValueBlock block;
    block.columns = {"column", "frame", "time_s", "rms_db"};
    for (int i = 0; rms && i < width; ++i) {
        const std::int64_t frame = sfSonagramColumnFrame(i, width, region);
        block.rows.push_back(
            {valueText(std::int64_t(i)), valueText(frame), secondsText(frame, sr), valueText(double(rms[i]))});
    }
    return block;
}

ValueBlock sonagramLevelValues(const float *levels, int width, int height, int lfft, const SfAnalysisRegion &region,
                               int sr)
{
    ValueBlock block;
    block.comments = {"rows: frequency bins; columns after frequency_hz: the time in seconds of each "
                      "sonagram column's first frame; cells: level in dB"};
    block.columns = {"bin", "frequency_hz"};
    // The header gets its width time columns even when levels is null, so the column count depends
    // on width alone.
    for (int c = 0; c < width; ++c)
        block.columns.push_back(secondsText(sfSonagramColumnFrame(c, width, region), sr));
    for (int k = 0; levels && k < height; ++k) {
        std::vector<std::string> row{valueText(std::int64_t(k)), binFrequency(k, lfft, sr)};
        row.reserve(static_cast<std::size_t>(width) + 2);
        // Bins of one column lie next to each other, so a row strides by height: with height 256,
        // column 3 and bin 5 are at 3 * 256 + 5 = 773. The index is computed in size_t because
        // width * height can exceed an int.
        for (int c = 0; c < width; ++c)
            row.push_back(valueText(double(levels[static_cast<std::size_t>(c) * height + k])));
        block.rows.push_back(std::move(row));
    }
    return block;
}
