// Texts, names and numbers of the analysis program's shell that a user can
// see or find on disk: titles, the about box, messages, the picture chooser,
// the help window, the data log and the recent-file list in the profile.
#pragma once

namespace son_shell_text {

// String 128: program name and main window title. The title adds the
// active analysis window's name after kTitleSeparator.
inline constexpr const char *kAppName = "OruxSon";
inline constexpr const char *kTitleSeparator = " - ";
// Document string of the three analysis templates (resource set 129): window
// title, document name, new-file name, filter, extension, type id, type name.
inline constexpr const char *kDocumentString = "\nOruxSon\nOruxSon\n\n\nOruxS.Document\nOruxS Document";

// String 1014, information icon: an insert with nothing to analyse.
inline constexpr const char *kNoTask = "You have to define a task!";
// Shown in the status bar with it: how a task is defined.
inline constexpr const char *kNoTaskHint =
    "Drag a region in the head bar first (or use Task in its context menu), then insert the analysis.";

// About box (dialog 100).
inline constexpr const char *kAboutCaption = "About OruxSon";
inline constexpr const char *kAboutVersion = "OruxSon Version 1.1.25";
inline constexpr const char *kAboutMakerLines[] = {
    "Sound analysis: sonagrams, spectra, waveforms",
    "Orux sound-analysis suite for Linux, built on Qt 6",
};
inline constexpr const char *kOk = "OK";

// Picture chooser of "save picture" (Ctrl+B).
inline constexpr const char *kBitmapChooserTitle = "Select BMP File";
inline constexpr const char *kBitmapFilter = "BMP Files (*.bmp)";
inline constexpr const char *kBitmapDefaultSuffix = "Bmp";

// Title of the print dialog that "P&rint Setup..." shows (no printing).
inline constexpr const char *kPrintSetupTitle = "Print Setup";

// Status-bar indicator panes, in the order Caps, Num and Scroll Lock, and
// how often they look at the keyboard lights again.
inline constexpr const char *kIndicators[] = {"CAP", "NUM", "SCRL"};
inline constexpr int kIndicatorRefreshMs = 250;

// Help window.
inline constexpr const char *kHelpTitle = "OruxSon Help";

// Data log: profile value and the default path (relative to the working folder).
inline constexpr const char *kGeneralSection = "General";
inline constexpr const char *kDataLogValue = "DataLogFile";
inline constexpr const char *kDefaultDataLog = "DataLog.txt";
// Data-log failures: a path that is no regular file (a folder, a FIFO, a
// device) is refused with a message box; a failed append is told in the
// project bar's information text. %1 is the log's path, %2 the reason.
inline constexpr const char *kDataLogNotAFile =
    "The data log was not opened: \"%1\" is not a regular file. Choose a text file under Options, Analysis, General.";
inline constexpr const char *kDataLogAppendFailed =
    "The measurement was NOT written to the data log \"%1\": %2.\r\n";
inline constexpr const char *kDataLogClosed = "no data log is open";
inline constexpr const char *kDataLogRemoved = "the file was removed";

// Warning icon, once for each settings file that could not be read whole
// and was set aside; %1 is where the old file is kept.
inline constexpr const char *kSettingsReset =
    "OruxSon could not read its settings file. The settings that could not be read were reset to their "
    "defaults.\n\nThe old file is kept as:\n%1";

// Warning icon, right after start, when single values of the settings file
// could not be read (the file is set aside as above); %1 is where the old
// file is kept, %2 the values, one a line ("Son\\Lfft").
inline constexpr const char *kSettingsValuesReset =
    "OruxSon could not read these values of its settings file and reset them to their defaults:\n%2\n\n"
    "The old file is kept as:\n%1";
// Warning icon, right after start, once for all analysis settings that lie
// outside the parameter sheet's limits; %1 the values as found, one a line
// ("Son\\Lfft=0").
inline constexpr const char *kParamsOutOfLimits =
    "These analysis settings in the settings file are outside the limits of the parameter sheet and "
    "were reset to their defaults:\n%1";

// Recent-file list in the profile: section and values "File1" ... "File8".
inline constexpr const char *kRecentSection = "Recent File List";
inline constexpr const char *kRecentEntry = "File%1";

// Project bar (dialog 136) and head bar (dialog 134) in dialog units, and the
// height of the information text (edit 1003) in text lines.
inline constexpr int kProjectBarWidthDlu = 170;
inline constexpr int kProjectBarHeightDlu = 250;
inline constexpr int kInfoTextLines = 6;
// The information text is never narrower than this note name, a wide one
// of the spectrum's status text, so that a note name never breaks.
inline constexpr const char *kInfoWidestNote = "C#8-0.029Cent";
inline constexpr int kHeadBarWidthDlu = 476;
inline constexpr int kHeadBarHeightDlu = 66;
// Tab stops of the information text, in average character widths: at
// least this far apart, and this far past the widest text before a tab.
inline constexpr int kInfoTabChars = 8;
inline constexpr int kInfoTabGapChars = 1;
// Window title of the head bar's content ("HeadWnd").
inline constexpr const char *kHeadWindowText = "HeadWnd";
inline constexpr const char *kHeadBarTitle = "Head";
inline constexpr const char *kProjectBarTitle = "Project";

// Command line: the option that saves a picture of the main window once the
// named files are open and ends the program; the usage line for bad options.
inline constexpr const char *kScreenshotOption = "--screenshot";
// Opens a waveform window over the whole of the last opened file.
inline constexpr const char *kWaveformOption = "--waveform";
// Open a sonagram or spectrum window over the whole of the first channel of
// the last opened file.
inline constexpr const char *kSonagramOption = "--sonagram";
inline constexpr const char *kSpectrumOption = "--spectrum";
inline constexpr const char *kUsage =
    "usage: OruxSon [--screenshot PICTURE] [--waveform] [--sonagram] [--spectrum] [SOUNDFILE...]";
// The desktop entry that starts the program (OruxSon.desktop).
inline constexpr const char *kDesktopFileName = "OruxSon";
inline constexpr const char *kHelp =
    "Usage: OruxSon [OPTION]... [FILE]...\n"
    "Open sound files for analysis: waveforms, sonagrams and spectra, with\n"
    "time, frequency, level and pitch measurements written to a data log.\n"
    "\n"
    "      --waveform            open a waveform window over the whole last FILE\n"
    "      --sonagram            open a sonagram window over the whole last FILE\n"
    "      --spectrum            open a spectrum window over the whole last FILE\n"
    "                              (several windows are tiled)\n"
    "      --screenshot=PICTURE  save a picture of the main window once the\n"
    "                              files are open, then end\n"
    "      --help                display this help and exit\n"
    "      --version             output version information and exit\n"
    "\n"
    "Files read: WAVE (.wav), AIFF (.aif, .aiff) and Sun/NeXT (.au, .snd)\n"
    "sound files; any other regular file as raw samples once their format is\n"
    "given. A FILE that cannot be opened, or holds no sample frames, is told\n"
    "in a message box with the reason. '--' ends the options, so a FILE may\n"
    "start with a dash. Qt's own options (-platform, -style, -display, ...)\n"
    "are accepted too.\n";

} // namespace son_shell_text
