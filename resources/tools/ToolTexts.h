// What the command-line tools say about themselves on --help, and the
// failures they share.
#pragma once

namespace tool_text {

// Followed by the system's reason, e.g. "No space left on device".
inline constexpr const char *kOutputNotWritten = "Cannot write to standard output: ";
// A file's reasons for failing an analysis; kNotRecognised follows its path.
inline constexpr const char *kUnreadableSamples = "the samples of this file cannot be read";
// The leading space belongs to the text because the path is put directly before it: "a.xyz" gives
// "a.xyz is not a sound file the readers recognise". Without it the path and the verb would run
// together. kUnreadableSamples has no such space, as it is a complete reason by itself.
inline constexpr const char *kNotRecognised = " is not a sound file the readers recognise";

// The usage line in kProbeHelp spells this name out again instead of being built from it, so a new
// name has to be entered in both places.
inline constexpr const char *kProbeName = "sfprobe";
// The compiler joins these adjacent pieces into one string and adds nothing between them, so each
// piece carries its own line break; one left out would run two help lines together. The frame
// range is half open: 100:200 stands for frames 100 to 199, which is 100 samples. Scripts can rely
// on the exit codes described here: 1 concerns the content of a file, 2 the arguments, opening the
// file or writing the output. A change in the tool's behaviour therefore has to be carried into
// this text.
inline constexpr const char *kProbeHelp =
    "Usage: sfprobe FILE [--channel C --frames A:B]\n"
    "Print what the analysis program's readers make of a sound file as one\n"
    "JSON line; with --channel and --frames, then the decoded samples, one\n"
    "per line.\n"
    "\n"
    "      --channel C    the channel whose samples to print, from 0\n"
    "      --frames A:B   the frames to print: A up to B, B not included\n"
    "      --help         display this help and exit\n"
    "      --version      output version information and exit\n"
    "'--' ends the options, so FILE may start with a dash.\n"
    "\n"
    "Files read: WAVE (.wav), AIFF (.aif, .aiff) and Sun/NeXT (.au, .snd).\n"
    "Exit status: 0 recognised; 1 not recognised, refused, or without sample\n"
    "frames; 2 bad arguments, a FILE that cannot be opened (missing,\n"
    "unreadable, a folder, a pipe or a device) or an output that cannot be\n"
    "written.\n";

// Repeated by hand in the three usage lines of kAnalyzeHelp, one for each of the commands
// sonagram, spectrum and levels.
inline constexpr const char *kAnalyzeName = "sfanalyze";
// Several values here repeat numbers kept elsewhere. The FFT lengths 16 to 1048576 are 2^4 to
// 2^20, the powers kLfftFirstPower and kLfftLastPower of the parameter sheet, and window numbers 0
// to 5 follow the order of its kWindows list; a change there must be made here too. The window
// length depends on what else is given: --lfft 4096 alone means a window of 4096, while --lfft
// 4096 --lwdw 8192 is a bad argument and ends with status 2. The end frame is not included, so
// --start 1000 --end 5000 covers 4000 frames.
inline constexpr const char *kAnalyzeHelp =
    "Usage: sfanalyze sonagram FILE... [OPTION]...\n"
    "  or:  sfanalyze spectrum FILE... [OPTION]...\n"
    "  or:  sfanalyze levels FILE... [OPTION]...\n"
    "Run the analysis program's sonagram or spectrum computation on a region\n"
    "of one channel of FILE and print it as a tab-separated table. Values not\n"
    "given come from the user's analysis settings. levels prints the peak,\n"
    "RMS, DC offset and clipped samples of every channel of the region.\n"
    "\n"
    "All:\n"
    "      --start A       first frame of the region (default 0)\n"
    "      --end B         frame after the region (default: the end of FILE)\n"
    "      --format F      tsv (default), csv or json\n"
    "Sonagram and spectrum:\n"
    "      --channel C     channel, from 0 (default 0)\n"
    "      --lfft N        FFT length, a power of two from 16 to 1048576\n"
    "      --lwdw L        window length, at most the FFT length (default:\n"
    "                        N when --lfft is given, else the settings')\n"
    "      --window I      0 Rectangle, 1 Triangle, 2 Hanning, 3 Hamming,\n"
    "                        4 Blackman, 5 Blackman-Haris\n"
    "Sonagram:\n"
    "      --range R       level range in dB\n"
    "      --fmax F        highest frequency in Hz\n"
    "      --width W       number of columns (default 960)\n"
    "      --pgm OUT       also write the grey image as a binary PGM\n"
    "      --colour-map M  colours of the pictures: grey (default), viridis,\n"
    "                        magma, inferno, cividis or grey-inverted\n"
    "      --levels OUT    also write the levels in dB, a row per frequency bin\n"
    "                        and a column per sonagram column (.csv: commas,\n"
    "                        else tabs)\n"
    "Spectrum:\n"
    "      --shift S       frames between averaged spectra\n"
    "      --linear        average magnitudes instead of dB\n"
    "      --cepsmooth F   add a cepstrally smoothed column, cut-off F Hz\n"
    "Pictures (sonagram and spectrum):\n"
    "      --png OUT       also write a PNG: the sonagram with time and frequency\n"
    "                        axes, or the spectrum's levels over frequency\n"
    "      --pictures      with --out: also write DIR/NAME.COMMAND.png per input\n"
    "      --size WxH      picture size in pixels, each side 64 to 20000\n"
    "                        (default: sonagram one pixel per cell, spectrum\n"
    "                        1200x600)\n"
    "Collections (several FILEs need --out or --summary):\n"
    "      --files-from L  also analyse the files listed in L, one a line\n"
    "                        (- for standard input)\n"
    "      --out DIR       write each table to DIR/NAME.COMMAND.FORMAT; a\n"
    "                        rerun skips results newer than their input\n"
    "      --force         redo results that are up to date\n"
    "      --summary S     write one row per input to S\n"
    "      --jobs N        analyse N files at once (default: the cores)\n"
    "\n"
    "      --help          display this help and exit\n"
    "      --version       output version information and exit\n"
    "'--' ends the options, so FILE may start with a dash.\n"
    "\n"
    "Files read: WAVE (.wav), AIFF (.aif, .aiff) and Sun/NeXT (.au, .snd).\n"
    "Exit status: 0 done; 1 the file is not recognised, refused, or without\n"
    "sample frames, or the region is refused (for a collection: any input\n"
    "failed); 2 bad arguments (--lwdw above the FFT length too), a FILE that\n"
    "cannot be opened (missing, unreadable, a folder, a pipe or a device) or\n"
    "an output that cannot be written.\n";

} // namespace tool_text
