#include "AnalysisCalls.h"

#include "AnalysisSource.h"
#include "ArraySound.h"
#include "ChannelLevels.h"
#include "NumpyArrays.h"
#include "OpenSound.h"
#include "PythonErrors.h"
#include "resources/son/AnalysisTexts.h"

#include <pybind11/stl.h>

#include <optional>
#include <stdexcept>

namespace py = pybind11;

namespace {

// The sound an analysis reads: a file opened by path, or an array's samples.
class AnalysedSound {
public:
    // With the GIL: takes the path or the array's layout.
    AnalysedSound(const py::object &source, const py::object &sampleRate)
    {
        if (py::isinstance<py::array>(source)) {
            if (sampleRate.is_none())
                throw std::invalid_argument("an array of samples needs its sample_rate");
            m_array.emplace(source.cast<py::array>(), sampleRate.cast<double>());
            m_name = "array";
            return;
        }
        if (!sampleRate.is_none())
            throw std::invalid_argument("sample_rate belongs to an array; a file has its own");
        m_name = py::module_::import("os").attr("fspath")(source).cast<std::string>();
    }

    const std::string &name() const { return m_name; }

    // Without the GIL: opens the file or stores the array.
    const SfRecord &open()
    {
        if (m_array) {
            m_array->store();
            return m_array->record();
        }
        openSound(m_name, m_file);
        return m_file.head.record();
    }

private:
    std::string m_name;
    std::optional<ArraySound> m_array;
    ToolSoundFile m_file;
};

void check(SfAnalysisStatus status)
{
    switch (status) {
    case SfAnalysisStatus::Done:
        return;
    case SfAnalysisStatus::ExceedsFile:
        throw std::invalid_argument(son_analysis::kExceedsFileLength);
    case SfAnalysisStatus::NoMemory:
        throw std::bad_alloc();
    case SfAnalysisStatus::Unreadable:
    case SfAnalysisStatus::Cancelled:
        break;
    }
    throw FileError("the samples of this file cannot be read");
}

SfAnalysisRegion regionOf(const SfRecord &rec, const AnalyzeOptions &options)
{
    std::string error;
    const std::optional<SfAnalysisRegion> region = analysisRegion(rec, options, error);
    if (!region)
        throw std::invalid_argument(error);
    return *region;
}

// Frequencies of bins 0 .. count - 1: k sr / Lfft, as the tables print them.
py::array_t<double> binFrequencies(int count, int sr, int lfft)
{
    py::array_t<double> hz(count);
    auto out = hz.mutable_unchecked<1>();
    for (int k = 0; k < count; ++k)
        out(k) = static_cast<double>(k) * sr / lfft;
    return hz;
}

// The analysis of source by compute(record, region), without the GIL.
template <typename Result, typename Compute>
Result analysed(AnalysedSound &sound, const AnalysisJob &job, int &sr, Compute compute)
{
    py::gil_scoped_release unlocked;
    const SfRecord &rec = sound.open();
    sr = rec.sr;
    return compute(sfAnalysisSource(rec), regionOf(rec, job.options));
}

} // namespace

py::dict spectrumOf(const py::object &source, const py::object &sampleRate, const OptionValues &options)
{
    AnalysedSound sound(source, sampleRate);
    const AnalysisJob job = analysisJobFor("spectrum", sound.name(), options);
    int sr = 0;
    SfSpectrumResult result = analysed<SfSpectrumResult>(
        sound, job, sr, [&job](const SfAnalysisSource &s, const SfAnalysisRegion &region) {
            return analyzeSpectrum(s, region, job.params, job.options);
        });
    check(result.status);
    py::dict out;
    out["frequencies"] = binFrequencies(result.bins, sr, result.params.Lfft);
    out["level"] = ownedArray(std::move(result.spectrum), result.bins);
    out["smoothed"] = result.smoothed ? py::object(ownedArray(std::move(result.smoothed), result.bins)) : py::none();
    out["frames"] = result.frames;
    out["sample_rate"] = sr;
    out["lfft"] = result.params.Lfft;
    out["lwdw"] = result.params.Lwdw;
    out["shift"] = result.params.Shift;
    out["window"] = result.params.IWin;
    return out;
}

py::dict sonagramOf(const py::object &source, const py::object &sampleRate, const OptionValues &options)
{
    AnalysedSound sound(source, sampleRate);
    const AnalysisJob job = analysisJobFor("sonagram", sound.name(), options);
    int sr = 0;
    SfAnalysisRegion region;
    SfSonagram son = analysed<SfSonagram>(sound, job, sr, [&](const SfAnalysisSource &s, const SfAnalysisRegion &r) {
        region = r;
        return analyzeSonagram(s, r, job);
    });
    check(son.status);
    const py::ssize_t w = son.width, h = son.height;
    py::array_t<std::int64_t> frames(w);
    py::array_t<double> times(w);
    for (int i = 0; i < son.width; ++i) {
        frames.mutable_at(i) = sfSonagramColumnFrame(i, son.width, region);
        times.mutable_at(i) = static_cast<double>(frames.at(i)) / sr;
    }
    py::dict out;
    out["frequencies"] = binFrequencies(son.height, sr, son.params.Lfft);
    out["frames"] = frames;
    out["times"] = times;
    // Stored column after column; as bins x columns, the array is its transpose.
    out["levels"] = ownedArray(std::move(son.levels), {h, w}, {1, h});
    out["indices"] = ownedArray(std::move(son.indices), {h, w}, {w, 1});
    out["rms_db"] = ownedArray(std::move(son.rms), w);
    out["max_db"] = static_cast<double>(son.params.maxLevel);
    out["floor"] = son.params.Floor;
    out["sample_rate"] = sr;
    out["lfft"] = son.params.Lfft;
    out["lwdw"] = son.params.Lwdw;
    out["window"] = son.params.IWin;
    out["range"] = son.params.Range;
    out["fmax"] = static_cast<double>(son.params.Fmax);
    return out;
}

py::dict levelsOf(const py::object &source, const py::object &sampleRate, const OptionValues &options)
{
    AnalysedSound sound(source, sampleRate);
    const AnalysisJob job = analysisJobFor("levels", sound.name(), options);
    int sr = 0;
    const std::vector<SfChannelLevels> levels = analysed<std::vector<SfChannelLevels>>(
        sound, job, sr, [](const SfAnalysisSource &s, const SfAnalysisRegion &r) { return sfComputeLevels(s, r); });
    if (levels.empty())
        check(SfAnalysisStatus::Unreadable);
    std::vector<double> peak, rms, dc;
    std::vector<std::int64_t> clipped;
    for (const SfChannelLevels &l : levels) {
        peak.push_back(sfLevelDb(l.peak));
        rms.push_back(sfLevelDb(l.rms));
        dc.push_back(l.dc);
        clipped.push_back(l.clipped);
    }
    py::dict out;
    out["peak_db"] = arrayOf(peak);
    out["rms_db"] = arrayOf(rms);
    out["dc_offset"] = arrayOf(dc);
    out["clipped"] = arrayOf(clipped);
    return out;
}

py::dict summaryOf(const std::string &path, const std::string &command, const OptionValues &options)
{
    if (command != "sonagram" && command != "spectrum" && command != "levels")
        throw std::invalid_argument("command must be sonagram, spectrum or levels");
    const AnalysisJob job = analysisJobFor(command, path, options);
    FileSummary summary;
    FileOutcome outcome;
    {
        py::gil_scoped_release unlocked;
        outcome = analyzeFile(path, job, {}, &summary);
    }
    py::dict row;
    row["path"] = path;
    const bool done = outcome.status == kDone;
    const auto value = [done](auto v) { return done ? py::cast(v) : py::object(py::none()); };
    row["duration_s"] = value(summary.seconds);
    row["sample_rate"] = value(summary.sr);
    row["channels"] = value(summary.channels);
    row["peak_db"] = value(summary.peakDb);
    row["rms_db"] = value(summary.rmsDb);
    row["loudest_hz"] = summary.loudestHz ? py::cast(*summary.loudestHz) : py::object(py::none());
    row["error"] = done ? std::string() : outcomeReason(outcome, path);
    return row;
}
