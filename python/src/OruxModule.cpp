// orux._orux: the suite's readers and analyses for Python. Thin: every
// number comes from the functions the windows and sfanalyze call.
#include "AnalysisCalls.h"
#include "AnalysisSource.h"
#include "MetadataInfoText.h"
#include "NumpyArrays.h"
#include "OpenSound.h"
#include "OptionArguments.h"
#include "PythonErrors.h"
#include "SampleRead.h"
#include "SoundFileMetadata.h"
#include "SoundInfo.h"
#include "toolkit/NoteName.h"
#include "toolkit/TimeNotation.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

py::dict fieldsDict(const std::vector<MetaField> &fields)
{
    py::dict out;
    for (const MetaField &field : fields)
        out[py::str(field.key)] = field.value;
    return out;
}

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

py::dict info(const py::object &path)
{
    const std::string name = py::module_::import("os").attr("fspath")(path).cast<std::string>();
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
    return py::dict("path"_a = name, "sample_rate"_a = rec.sr, "channels"_a = rec.nch, "frames"_a = rec.len,
                    "duration_s"_a = static_cast<double>(rec.len) / rec.sr, "sample_format"_a = format.sampleFormat,
                    "container"_a = format.container, "codec"_a = format.codec,
                    "metadata"_a = metadataDict(metadata, rec.sr));
}

py::array_t<float> read(const py::object &path, const py::object &channel, const py::object &start,
                        const py::object &end, bool scaled)
{
    const std::string name = py::module_::import("os").attr("fspath")(path).cast<std::string>();
    // The region is checked as sfanalyze checks --channel, --start and --end.
    const AnalysisJob job = analysisJobFor("spectrum", name, {{"channel", channel}, {"start", start}, {"end", end}});
    ToolSoundFile file;
    SampleBlock block;
    {
        py::gil_scoped_release unlocked;
        openSound(name, file);
        const SfRecord &rec = file.head.record();
        std::string error;
        const std::optional<SfAnalysisRegion> region = analysisRegion(rec, job.options, error);
        if (!region)
            throw std::invalid_argument(error);
        block = readSamples(sfAnalysisSource(rec), region->start, region->end,
                            channel.is_none() ? -1 : region->channel, scaled);
    }
    return ownedArray(std::move(block.values), {block.frames, block.channels}, {1, block.frames});
}

} // namespace

PYBIND11_MODULE(_orux, m)
{
    m.doc() = "The Orux suite's sound-file readers and analyses (the engine of OruxSon and sfanalyze) for numpy.";
    registerFileError();
    // Each docstring starts with the signature in Python's terms.
    py::options options;
    options.disable_function_signatures();

    m.def("info", &info, "path"_a,
          "info(path) -> dict\n\n"
          "What the readers make of a sound file: path, sample_rate (Hz), channels, frames, duration_s,\n"
          "sample_format of the samples as read ('16-bit signed', '32-bit float', ...), container ('WAVE',\n"
          "'RF64', 'BW64', 'Wave64', 'AIFF', 'AIFF-C', 'AU', 'FLAC', 'Ogg', 'MPEG'), codec, and metadata: a dict\n"
          "with what the file carries of 'bext', 'ixml', 'info', 'guano' and 'cues' (id, frame, label, note).\n"
          "Compressed files are decoded once into the decode cache. Raises OSError (FileNotFoundError,\n"
          "IsADirectoryError, PermissionError, ...) when the file cannot be opened or read as sound.");

    const auto readDoc = [](const char *head, const char *values) {
        return std::string(head) +
               "\n\nFrames start up to end (end not included; default the whole file) of one channel (from 0)\n"
               "or of every channel, as a 2-D float32 array of frames x channels, " +
               values +
               ". Raises ValueError for a channel or region beyond the file, OSError for a file that cannot\n"
               "be opened or read.";
    };
    m.def(
        "read",
        [](const py::object &path, const py::object &channel, const py::object &start, const py::object &end) {
            return read(path, channel, start, end, false);
        },
        "path"_a, "channel"_a = py::none(), "start"_a = 0, "end"_a = py::none(),
        readDoc("read(path, channel=None, start=0, end=None) -> numpy.ndarray",
                "in the values the views show: the integer range of the sample width (8-bit +-128, 16-bit\n"
                "+-32768, 24-bit +-2**23, 32-bit +-2**31; float samples scaled by 2**31)")
            .c_str());
    m.def(
        "read_float",
        [](const py::object &path, const py::object &channel, const py::object &start, const py::object &end) {
            return read(path, channel, start, end, true);
        },
        "path"_a, "channel"_a = py::none(), "start"_a = 0, "end"_a = py::none(),
        readDoc("read_float(path, channel=None, start=0, end=None) -> numpy.ndarray",
                "scaled to full scale +-1 (the most negative integer reads -1; float samples as stored)")
            .c_str());

    const char *sourceDoc =
        "source is a path or a numpy array of samples (1-D, or frames x channels; int8, uint8 offset\n"
        "binary, int16, int32, or float32/float64 with full scale +-1) with its sample_rate in Hz.\n"
        "Options are sfanalyze's, with its ranges; one not given takes the user's profile setting, as the\n"
        "tool does. Raises ValueError for a bad option or region, OSError for a file that cannot be read.";
    m.def(
        "spectrum",
        [](const py::object &source, const py::object &sampleRate, const py::object &channel, const py::object &start,
           const py::object &end, const py::object &lfft, const py::object &shift, const py::object &lwdw,
           const py::object &window, bool linear, const py::object &cepsmooth) {
            return spectrumOf(source, sampleRate,
                              {{"channel", channel}, {"start", start}, {"end", end}, {"lfft", lfft}, {"shift", shift},
                               {"lwdw", lwdw}, {"window", window}, {"linear", py::bool_(linear)},
                               {"cepsmooth", cepsmooth}});
        },
        "source"_a, "sample_rate"_a = py::none(), py::kw_only(), "channel"_a = py::none(), "start"_a = 0,
        "end"_a = py::none(), "lfft"_a = py::none(), "shift"_a = py::none(), "lwdw"_a = py::none(),
        "window"_a = py::none(), "linear"_a = false, "cepsmooth"_a = py::none(),
        (std::string("spectrum(source, sample_rate=None, *, channel=None, start=0, end=None, lfft=None, shift=None,\n"
                     "         lwdw=None, window=None, linear=False, cepsmooth=None) -> dict\n\n"
                     "The numbers of `sfanalyze spectrum`: the spectrum of the frame at start, or the mean of the\n"
                     "spectra of frames start, start + shift, ... below end, in dB (magnitudes with linear).\n"
                     "Returns frequencies (Hz), level (float32, lfft/2 bins), smoothed (with cepsmooth, else None),\n"
                     "frames (spectra averaged), sample_rate, and the settings used: lfft, lwdw, shift, window.\n") +
         sourceDoc)
            .c_str());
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
        "range"_a = py::none(), "fmax"_a = py::none(), "width"_a = py::none(),
        (std::string("sonagram(source, sample_rate=None, *, channel=None, start=0, end=None, lfft=None, lwdw=None,\n"
                     "         window=None, range=None, fmax=None, width=None) -> dict\n\n"
                     "The numbers of `sfanalyze sonagram`: width columns (default 960) of dB power spectra.\n"
                     "Returns levels (float32, bins x columns, bin 0 first), indices (uint8 grey indices, bins x\n"
                     "columns, the highest bin in row 0 as the image shows it), rms_db (per column), frames (each\n"
                     "column's first frame), times (s), frequencies (Hz), max_db, floor, sample_rate and the settings\n"
                     "used: lfft, lwdw, window, range, fmax.\n") +
         sourceDoc)
            .c_str());
    m.def(
        "levels",
        [](const py::object &source, const py::object &sampleRate, const py::object &start, const py::object &end) {
            return levelsOf(source, sampleRate, {{"start", start}, {"end", end}});
        },
        "source"_a, "sample_rate"_a = py::none(), py::kw_only(), "start"_a = 0, "end"_a = py::none(),
        (std::string("levels(source, sample_rate=None, *, start=0, end=None) -> dict\n\n"
                     "The numbers of `sfanalyze levels`, one value per channel: peak_db and rms_db (dB of full\n"
                     "scale, -inf for silence), dc_offset (fraction of full scale), clipped (samples at full scale).\n") +
         sourceDoc)
            .c_str());
    m.def(
        "summary",
        [](const py::object &path, const std::string &command, const py::kwargs &options) {
            OptionValues values;
            for (const auto &[name, value] : options)
                values.emplace_back(name.cast<std::string>(), py::reinterpret_borrow<py::object>(value));
            return summaryOf(py::module_::import("os").attr("fspath")(path).cast<std::string>(), command, values);
        },
        "path"_a, "command"_a = "spectrum",
        "summary(path, command='spectrum', **options) -> dict\n\n"
        "The row of `sfanalyze COMMAND path --summary S` with its columns path, duration_s, sample_rate,\n"
        "channels, peak_db and rms_db (lists, one value per channel), loudest_hz (None when the region is\n"
        "shorter than the FFT) and error. A file that fails does not raise: error holds the tool's reason\n"
        "and the other columns are None. options are the command's sfanalyze options (channel, start,\n"
        "end, lfft, ...); a bad one raises ValueError.");

    m.def(
        "pitch_name",
        [](double hz, double reference, bool german) -> py::object {
            const std::string name = sfNoteName(hz, reference, german ? 1 : 0);
            return name.empty() ? py::object(py::none()) : py::str(name);
        },
        "hz"_a, "reference"_a = 440.0, "german"_a = false,
        "pitch_name(hz, reference=440.0, german=False) -> str | None\n\n"
        "The nearest equal-tempered note with its deviation, as the views name it: 'A4+0Cent'. reference\n"
        "is the pitch of A4 in Hz; german names B flat 'B' and B 'H' with reference as a1. None for a\n"
        "frequency or reference that is not positive, or too low to name.");
    m.def(
        "time_text", [](double seconds, bool precise) { return sfSecondsToTime(seconds, precise ? 1 : 0); },
        "seconds"_a, "precise"_a = false,
        "time_text(seconds, precise=False) -> str\n\n"
        "A time in the views' notation: compact ('1h2m5.5s', '2m', '0.5s') or precise ('01m02.000s').");
    m.def(
        "frames_to_time",
        [](std::uint64_t frames, double sampleRate, bool precise) {
            return sfFramesToTime(frames, static_cast<float>(sampleRate), precise ? 1 : 0);
        },
        "frames"_a, "sample_rate"_a, "precise"_a = false,
        "frames_to_time(frames, sample_rate, precise=False) -> str\n\n"
        "The time of frames at sample_rate Hz in the notation of time_text.");
    m.def(
        "time_to_frames",
        [](const std::string &text, double sampleRate) { return sfTimeToFrames(text, static_cast<float>(sampleRate)); },
        "text"_a, "sample_rate"_a,
        "time_to_frames(text, sample_rate) -> int\n\n"
        "Frames of a typed time: numbers each followed by h, m, s or f, summed; a number without a unit\n"
        "counts frames ('1m2s' at 44100 Hz is 2734200).");
}
