/*
 * Writes the results of the analyses: tables to an open stream, the level matrix and the grey
 * image to files. The table functions feed a TablePrinter, which writes the head when made, each
 * row as it comes and the tail when destroyed. The image goes through replaceFile, which gives an
 * ordinary file its final name only once writing and closing have succeeded.
 */
#include "AnalyzeOutput.h"

#include "OutputTarget.h"

#include "ValueFile.h"

#include <cstdio>

namespace {

// Writes a table row by row as its rows are made.
class TablePrinter {
public:
    TablePrinter(std::FILE *out, TableFormat format, std::vector<std::string> columns)
        : m_out(out), m_text(format, std::move(columns))
    {
        std::fputs(m_text.head().c_str(), m_out);
    }
    // The tail goes out here, so the stream must stay open until the printer leaves scope. A copy
    // would write the tail twice, hence the deleted copy operations.
    ~TablePrinter() { std::fputs(m_text.tail().c_str(), m_out); }
    TablePrinter(const TablePrinter &) = delete;
    TablePrinter &operator=(const TablePrinter &) = delete;

    void add(std::initializer_list<TableCell> cells)
    {
        std::fputs(m_text.place(m_rows++, m_text.row(cells)).c_str(), m_out);
    }

private:
    std::FILE *m_out;
    TableText m_text;
    std::size_t m_rows = 0;
};

} // namespace

void printSonagramTable(std::FILE *out, TableFormat format, const SfSonagram &son, const SfAnalysisRegion &region)
{
    TablePrinter table(out, format, {"column", "frame", "rms_db"});
    for (int i = 0; i < son.width; ++i)
        table.add({std::int64_t{i}, std::int64_t{sfSonagramColumnFrame(i, son.width, region)},
                   static_cast<double>(son.rms[i])});
}

bool writeSonagramLevels(const std::string &path, const SfSonagram &son, const ValueOrigin &origin,
                         std::string &error)
{
    ValueBlock block = sonagramLevelValues(son.levels.get(), son.width, son.height, son.params.Lfft, origin.region,
                                           origin.sr);
    prependOrigin(block, origin, &son.params);
    return writeValueFile(path, delimitedText({{std::move(block)}}, valueDelimiterFor(path)), error);
}

void printSpectrumTable(std::FILE *out, TableFormat format, const SfSpectrumResult &spectrum, int sr)
{
    // One flag decides both the head and the rows, which must agree on the fourth column.
    const bool smoothed = spectrum.smoothed != nullptr;
    std::vector<std::string> columns = {"bin", "frequency_hz", "level"};
    if (smoothed)
        columns.emplace_back("smoothed");
    TablePrinter table(out, format, columns);
    for (int k = 0; k < spectrum.bins; ++k) {
        // With sr 44100 and Lfft 4096, bin 100 lies at about 1076.7 Hz.
        const double hz = static_cast<double>(k) * sr / spectrum.params.Lfft;
        const double level = spectrum.spectrum[k];
        if (smoothed)
            table.add({std::int64_t{k}, hz, level, static_cast<double>(spectrum.smoothed[k])});
        else
            table.add({std::int64_t{k}, hz, level});
    }
}

void printLevelsTable(std::FILE *out, TableFormat format, const std::vector<SfChannelLevels> &levels)
{
    TablePrinter table(out, format, {"channel", "peak_db", "rms_db", "dc_offset", "clipped"});
    for (std::size_t c = 0; c < levels.size(); ++c) {
        const SfChannelLevels &l = levels[c];
        table.add({static_cast<std::int64_t>(c), sfLevelDb(l.peak), sfLevelDb(l.rms), l.dc, l.clipped});
    }
}

bool replaceFile(const std::string &path, const std::function<bool(std::FILE *)> &write)
{
    // A stream target is written directly, without part file or rename, so a failed write may
    // leave some of the data there.
    if (orux::settings::isStreamTarget(path)) {
        std::FILE *stream = std::fopen(path.c_str(), "wb");
        if (stream == nullptr)
            return false;
        const bool written = write(stream) && std::ferror(stream) == 0;
        // fclose stands first so that the stream is closed even after a failed write.
        return std::fclose(stream) == 0 && written;
    }
    // Lies beside path, so that the rename stays within one folder; until then an existing file
    // keeps its content.
    const std::string part = path + ".part";
    std::FILE *file = std::fopen(part.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = write(file) && std::ferror(file) == 0;
    // fclose runs first in any case, and as it flushes the buffer it can fail where the writes did
    // not. rename is reached only when both went well.
    if (std::fclose(file) != 0 || !written || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

bool writeSonagramPgm(const std::string &path, const SfSonagram &son)
{
    return replaceFile(path, [&son](std::FILE *file) {
        std::fprintf(file, "P5\n%d %d\n255\n", son.width, son.height);
        // Each side is widened before multiplying, so that the product cannot overflow int.
        const size_t cells = static_cast<size_t>(son.width) * static_cast<size_t>(son.height);
        // P5 counts brightness upward to 255, so index 0 comes out white and 255 black.
        for (size_t k = 0; k < cells; ++k)
            std::fputc(255 - son.indices[k], file);
        // The results of fputc are not looked at, because replaceFile asks ferror afterwards.
        return true;
    });
}
