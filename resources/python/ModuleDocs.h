// The docstrings of the Python module orux, each starting with its
// signature in Python's terms.
#pragma once

namespace module_doc {

// Supplies the help text Python shows for the module and its functions, as compile-time strings
// that hold no logic. The texts with a signature put it first, then a blank line, then the
// description. Wording shared by several functions sits in three macros of string literals, which
// the compiler joins to their neighbours and which are undefined after the last text that uses
// them. The texts state promises about keys, units and exceptions, so a change in behaviour needs
// a change here too.
inline constexpr const char *kModule =
    "The Orux suite's sound-file readers and analyses (the engine of OruxSon and sfanalyze) for numpy.";

inline constexpr const char *kInfo =
    "info(path) -> dict\n\n"
    "What the readers make of a sound file: path, sample_rate (Hz), channels, frames, duration_s,\n"
    "sample_format of the samples as read ('16-bit signed', '32-bit float', ...), container ('WAVE',\n"
    "'RF64', 'BW64', 'Wave64', 'AIFF', 'AIFF-C', 'AU', 'FLAC', 'Ogg', 'MPEG'), codec, and metadata: a dict\n"
    "with what the file carries of 'bext', 'ixml', 'info', 'guano' and 'cues' (id, frame, label, note).\n"
    "Compressed files are decoded once into the decode cache. Raises OSError (FileNotFoundError,\n"
    "IsADirectoryError, PermissionError, ...) when the file cannot be opened or read as sound.";

// Ends in a comma and a space, in mid-sentence: the text placed after it must go on with the scale
// of the values.
#define ORUX_READ_REGION                                                                              \
    "Frames start up to end (end not included; default the whole file) of one channel (from 0)\n"    \
    "or of every channel, as a 2-D float32 array of frames x channels, "
// Starts with the full stop that closes the caller's sentence, so the literal before it must end
// without one.
#define ORUX_READ_ERRORS                                                                              \
    ". Raises ValueError for a channel or region beyond the file, OSError for a file that cannot\n"  \
    "be opened or read."

// A 16-bit sample of -32768 reads -32768 here and -1 from read_float; a float sample of 0.5 reads
// 1073741824 here and 0.5 there. The float32 result holds integers up to 24 bits exactly but
// rounds large 32-bit ones.
inline constexpr const char *kRead =
    "read(path, channel=None, start=0, end=None) -> numpy.ndarray\n\n" ORUX_READ_REGION
    "in the values the views show: the integer range of the sample width (8-bit +-128, 16-bit\n"
    "+-32768, 24-bit +-2**23, 32-bit +-2**31; float samples scaled by 2**31)" ORUX_READ_ERRORS;

inline constexpr const char *kReadFloat =
    "read_float(path, channel=None, start=0, end=None) -> numpy.ndarray\n\n" ORUX_READ_REGION
    "scaled to full scale +-1 (the most negative integer reads -1; float samples as stored)" ORUX_READ_ERRORS;

// The leading line break makes a blank line only because the text before it already ends with one.
#define ORUX_SOURCE                                                                                          \
    "\nsource is a path or a numpy array of samples (1-D, or frames x channels; int8, uint8 offset\n"       \
    "binary, int16, int32, or float32/float64 with full scale +-1) with its sample_rate in Hz.\n"            \
    "Options are sfanalyze's, with its ranges; one not given takes the user's profile setting, as the\n"    \
    "tool does. Raises ValueError for a bad option or region, OSError for a file that cannot be read."

// lfft/2 bins is one fewer than numpy's rfft returns: 512 rather than 513 for an lfft of 1024.
inline constexpr const char *kSpectrum =
    "spectrum(source, sample_rate=None, *, channel=None, start=0, end=None, lfft=None, shift=None,\n"
    "         lwdw=None, window=None, linear=False, cepsmooth=None) -> dict\n\n"
    "The numbers of `sfanalyze spectrum`: the spectrum of the frame at start, or the mean of the\n"
    "spectra of frames start, start + shift, ... below end, in dB (magnitudes with linear).\n"
    "Returns frequencies (Hz), level (float32, lfft/2 bins), smoothed (with cepsmooth, else None),\n"
    "frames (spectra averaged), sample_rate, and the settings used: lfft, lwdw, shift, window.\n" ORUX_SOURCE;

// The two arrays run in opposite vertical directions: with 512 bins, row 0 of indices belongs to
// row 511 of levels. Flip one before comparing them.
inline constexpr const char *kSonagram =
    "sonagram(source, sample_rate=None, *, channel=None, start=0, end=None, lfft=None, lwdw=None,\n"
    "         window=None, range=None, fmax=None, width=None) -> dict\n\n"
    "The numbers of `sfanalyze sonagram`: width columns (default 960) of dB power spectra.\n"
    "Returns levels (float32, bins x columns, bin 0 first), indices (uint8 grey indices, bins x\n"
    "columns, the highest bin in row 0 as the image shows it), rms_db (per column), frames (each\n"
    "column's first frame), times (s), frequencies (Hz), max_db, floor, sample_rate and the settings\n"
    "used: lfft, lwdw, window, range, fmax.\n" ORUX_SOURCE;

// Takes no channel, since the results already hold one value for each. Callers that average or
// plot the dB values must allow for -inf.
inline constexpr const char *kLevels =
    "levels(source, sample_rate=None, *, start=0, end=None) -> dict\n\n"
    "The numbers of `sfanalyze levels`, one value per channel: peak_db and rms_db (dB of full\n"
    "scale, -inf for silence), dc_offset (fraction of full scale), clipped (samples at full scale).\n" ORUX_SOURCE;

#undef ORUX_READ_REGION
#undef ORUX_READ_ERRORS
#undef ORUX_SOURCE

// Only the file's own failure goes into error, so a loop over many files carries on past a bad
// one, while a wrong option still stops it.
inline constexpr const char *kSummary =
    "summary(path, command='spectrum', **options) -> dict\n\n"
    "The row of `sfanalyze COMMAND path --summary S` with its columns path, duration_s, sample_rate,\n"
    "channels, peak_db and rms_db (lists, one value per channel), loudest_hz (None when the region is\n"
    "shorter than the FFT) and error. A file that fails does not raise: error holds the tool's reason\n"
    "and the other columns are None. options are the command's sfanalyze options (channel, start,\n"
    "end, lfft, ...); a bad one raises ValueError.";

// With german, 466.16 Hz is named B and 493.88 Hz H; without it the latter is a B.
inline constexpr const char *kPitchName =
    "pitch_name(hz, reference=440.0, german=False) -> str | None\n\n"
    "The nearest equal-tempered note with its deviation, as the views name it: 'A4+0Cent'. reference\n"
    "is the pitch of A4 in Hz; german names B flat 'B' and B 'H' with reference as a1. None for a\n"
    "frequency or reference that is not positive, or too low to name.";

// Compact drops parts that are zero, so 120 seconds gives '2m'; precise pads, so 62 seconds gives
// '01m02.000s'.
inline constexpr const char *kTimeText =
    "time_text(seconds, precise=False) -> str\n\n"
    "A time in the views' notation: compact ('1h2m5.5s', '2m', '0.5s') or precise ('01m02.000s').";

inline constexpr const char *kFramesToTime =
    "frames_to_time(frames, sample_rate, precise=False) -> str\n\n"
    "The time of frames at sample_rate Hz in the notation of time_text.";

// The example is (60 + 2) * 44100. A bare '500' is 500 frames, not seconds.
inline constexpr const char *kTimeToFrames =
    "time_to_frames(text, sample_rate) -> int\n\n"
    "Frames of a typed time: numbers each followed by h, m, s or f, summed; a number without a unit\n"
    "counts frames ('1m2s' at 44100 Hz is 2734200).";

} // namespace module_doc
