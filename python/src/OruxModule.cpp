// orux._orux: the suite's readers and analyses for Python. Thin: every
// number comes from the functions the windows and sfanalyze call.
#include "AnalysisCalls.h"
#include "AnalysisSource.h"
#include "MetadataInfoText.h"
#include "OpenSound.h"
#include "OptionArguments.h"
#include "PythonErrors.h"
#include "SampleRead.h"
#include "SoundFileMetadata.h"
#include "SoundInfo.h"
#include "resources/python/ModuleDocs.h"
#include "toolkit/NoteName.h"
#include "toolkit/TimeNotation.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

// A key that occurs twice keeps the value of its last field, as each assignment replaces the one
// before.
py::dict fieldsDict(const std::vector<MetaField> &fields)
{
    py::dict out;
    for (const MetaField &field : fields)
        out[py::str(field.key)] = field.value;
    return out;
}

// A group gets a key only when the file has it, so callers must test for "bext", "ixml" or "cues"
// before reading them; a file without metadata gives an empty dict. sr turns the bext time
// reference, a sample count since midnight, into a time of day: 172800000 at 48000 Hz is 3600 s,
// one hour past midnight.
py::dict metadataDict(const FileMetadata &metadata, int sr)
{
    py::dict out;
    if (metadata.bext) {
        const BextInfo &b = *metadata.bext;
        out["bext"] = py::dict("description"_a = b.description, "originator"_a = b.originator,
                               "originator_reference"_a = b.originatorReference,
                               "origination_date"_a = b.originationDate, "origination_time"_a = b.originationTime,
                               "time_reference"_a = b.timeReference,
                               "time_of_day"_a = timeOfDayText(b.timeReference, sr));
    }
    const std::pair<const char *, const std::vector<MetaField> *> groups[] = {
        {"ixml", &metadata.ixml}, {"info", &metadata.info}, {"guano", &metadata.guano}};
    for (const auto &[key, fields] : groups) {
        if (!fields->empty())
            out[key] = fieldsDict(*fields);
    }
    if (!metadata.cues.empty()) {
        py::list cues;
        for (const CuePoint &cue : metadata.cues)
            cues.append(py::dict("id"_a = cue.id, "frame"_a = cue.frame, "label"_a = cue.label, "note"_a = cue.note));
        out["cues"] = cues;
    }
    return out;
}

// Collects format and metadata into plain C++ objects without the GIL, then builds the dict with
// the GIL held again. An exception from the unlocked part also takes the GIL back on its way out,
// before it is translated for Python.
py::dict info(const py::object &path)
{
    const std::string name = pathArgument(path);
    ToolSoundFile file;
    SoundFormat format;
    FileMetadata metadata;
    {
        py::gil_scoped_release unlocked;
        openSound(name, file);
        format = soundFormat(file);
        metadata = readSoundFileMetadata(file.head.record().fd);
    }
    const SfRecord &rec = file.head.record();
    // The cast keeps the fraction of the duration: 66150 frames at 44100 Hz give 1.5, not 1.
    return py::dict("path"_a = name, "sample_rate"_a = rec.sr, "channels"_a = rec.nch, "frames"_a = rec.len,
                    "duration_s"_a = static_cast<double>(rec.len) / rec.sr, "sample_format"_a = format.sampleFormat,
                    "container"_a = format.container, "codec"_a = format.codec,
                    "metadata"_a = metadataDict(metadata, rec.sr));
}

// Serves both read and read_float, which differ only in scaled. Options are parsed with the GIL,
// the file is opened and the region resolved without it, then the array is allocated with it and
// filled without it. The command "spectrum" serves only to get the region options parsed; no
// spectrum is computed.
py::array_t<float> read(const py::object &path, const py::object &channel, const py::object &start,
                        const py::object &end, bool scaled)
{
    const std::string name = pathArgument(path);
    // The region is checked as sfanalyze checks --channel, --start and --end.
    const AnalysisJob job = analysisJobFor("spectrum", name, {{"channel", channel}, {"start", start}, {"end", end}});
    ToolSoundFile file;
    SfAnalysisRegion where;
    {
        py::gil_scoped_release unlocked;
        openSound(name, file);
        std::string error;
        // Can be settled only after opening, as analysisRegion needs the record; a region it
        // refuses becomes a ValueError.
        const std::optional<SfAnalysisRegion> region = analysisRegion(file.head.record(), job.options, error);
        if (!region)
            throw std::invalid_argument(error);
        where = *region;
    }
    const SfRecord &rec = file.head.record();
    // Without a channel argument, -1 asks readSamples for all channels and the region's own
    // channel is ignored. Frames 100 to 300 of a stereo file then give shape (200, 2), and (200,
    // 1) with a channel named.
    const int from = channel.is_none() ? -1 : where.channel;
    // numpy's own allocation: it asks for huge pages, which makes filling
    // a long recording's array several times cheaper than small pages.
    py::array_t<float> samples({static_cast<py::ssize_t>(where.end - where.start),
                                static_cast<py::ssize_t>(from < 0 ? rec.nch : 1)});
    // The pointer is fetched while the GIL is held. No other Python code has the new array yet, so
    // it can be filled unlocked.
    float *out = samples.mutable_data();
    {
        py::gil_scoped_release unlocked;
        readSamples(sfAnalysisSource(rec), where.start, where.end, from, scaled, out);
    }
    return samples;
}

} // namespace

// Binds the functions. The analysis bindings gather their keywords into name and value pairs; an
// argument left at None adds no option, so the tool's own default applies.
PYBIND11_MODULE(_orux, m)
{
    m.doc() = module_doc::kModule;
    registerErrorTranslation();
    // Each docstring starts with the signature in Python's terms.
    py::options options;
    // Holds for as long as options lives, so it must precede the definitions and stay in scope
    // through them.
    options.disable_function_signatures();

    m.def("info", &info, "path"_a, module_doc::kInfo);
    m.def(
        "read",
        [](const py::object &path, const py::object &channel, const py::object &start, const py::object &end) {
            return read(path, channel, start, end, false);
        },
        "path"_a, "channel"_a = py::none(), "start"_a = 0, "end"_a = py::none(), module_doc::kRead);
    m.def(
        "read_float",
        [](const py::object &path, const py::object &channel, const py::object &start, const py::object &end) {
            return read(path, channel, start, end, true);
        },
        "path"_a, "channel"_a = py::none(), "start"_a = 0, "end"_a = py::none(), module_doc::kReadFloat);
    m.def(
        "spectrum",
        [](const py::object &source, const py::object &sampleRate, const py::object &channel, const py::object &start,
           const py::object &end, const py::object &lfft, const py::object &shift, const py::object &lwdw,
           const py::object &window, bool linear, const py::object &cepsmooth) {
            // linear arrives as a C++ bool and is wrapped, since the pairs hold Python objects.
            // The names must be the tool's option names, as each becomes a --name.
            return spectrumOf(source, sampleRate,
                              {{"channel", channel}, {"start", start}, {"end", end}, {"lfft", lfft}, {"shift", shift},
                               {"lwdw", lwdw}, {"window", window}, {"linear", py::bool_(linear)},
                               {"cepsmooth", cepsmooth}});
        },
        "source"_a, "sample_rate"_a = py::none(), py::kw_only(), "channel"_a = py::none(), "start"_a = 0,
        "end"_a = py::none(), "lfft"_a = py::none(), "shift"_a = py::none(), "lwdw"_a = py::none(),
        "window"_a = py::none(), "linear"_a = false, "cepsmooth"_a = py::none(), module_doc::kSpectrum);
    m.def(
        "sonagram",
        [](const py::object &source, const py::object &sampleRate, const py::object &channel, const py::object &start,
           const py::object &end, const py::object &lfft, const py::object &lwdw, const py::object &window,
           const py::object &range, const py::object &fmax, const py::object &width) {
            return sonagramOf(source, sampleRate,
                              {{"channel", channel}, {"start", start}, {"end", end}, {"lfft", lfft}, {"lwdw", lwdw},
                               {"window", window}, {"range", range}, {"fmax", fmax}, {"width", width}});
        },
        "source"_a, "sample_rate"_a = py::none(), py::kw_only(), "channel"_a = py::none(), "start"_a = 0,
        "end"_a = py::none(), "lfft"_a = py::none(), "lwdw"_a = py::none(), "window"_a = py::none(),
        "range"_a = py::none(), "fmax"_a = py::none(), "width"_a = py::none(), module_doc::kSonagram);
    // There is no channel keyword here, so passing one raises a TypeError before levelsOf is
    // reached.
    m.def(
        "levels",
        [](const py::object &source, const py::object &sampleRate, const py::object &start, const py::object &end) {
            return levelsOf(source, sampleRate, {{"start", start}, {"end", end}});
        },
        "source"_a, "sample_rate"_a = py::none(), py::kw_only(), "start"_a = 0, "end"_a = py::none(),
        module_doc::kLevels);
    m.def(
        "summary",
        [](const py::object &path, const std::string &command, const py::kwargs &options) {
            OptionValues values;
            // The keywords are open-ended, so a wrong name is not noticed here. Iteration only
            // lends its values; reinterpret_borrow takes a reference for the pair to own.
            for (const auto &[name, value] : options)
                values.emplace_back(name.cast<std::string>(), py::reinterpret_borrow<py::object>(value));
            return summaryOf(pathArgument(path), command, values);
        },
        "path"_a, "command"_a = "spectrum", module_doc::kSummary);

    m.def(
        "pitch_name",
        [](double hz, double reference, bool german) -> py::object {
            const std::string name = sfNoteName(hz, reference, german ? 1 : 0);
            return name.empty() ? py::object(py::none()) : py::str(name);
        },
        "hz"_a, "reference"_a = 440.0, "german"_a = false, module_doc::kPitchName);
    m.def(
        "time_text", [](double seconds, bool precise) { return sfSecondsToTime(seconds, precise ? 1 : 0); },
        "seconds"_a, "precise"_a = false, module_doc::kTimeText);
    m.def(
        "frames_to_time",
        [](std::uint64_t frames, double sampleRate, bool precise) {
            // float holds whole rates up to 2^24 exactly, so 44100 or 192000 loses nothing. A
            // negative frame count is refused with a TypeError when the argument is converted.
            return sfFramesToTime(frames, static_cast<float>(sampleRate), precise ? 1 : 0);
        },
        "frames"_a, "sample_rate"_a, "precise"_a = false, module_doc::kFramesToTime);
    // Narrows the rate just as frames_to_time does, so both directions compute with the same
    // value.
    m.def(
        "time_to_frames",
        [](const std::string &text, double sampleRate) { return sfTimeToFrames(text, static_cast<float>(sampleRate)); },
        "text"_a, "sample_rate"_a, module_doc::kTimeToFrames);
}
