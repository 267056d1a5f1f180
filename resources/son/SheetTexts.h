// Texts of the analysis parameter sheet: caption, tabs, labels, lists, the
// messages of its checks and the data-log chooser.
#pragma once

namespace son_sheet_text {

inline constexpr const char *kCaption = "Analysis"; // string 1004
inline constexpr const char *kTabSon = "SON";       // string 1009
inline constexpr const char *kTabFft = "FFT";       // string 1010
inline constexpr const char *kTabGeneral = "General"; // string 1013
inline constexpr const char *kOk = "OK";
inline constexpr const char *kCancel = "Cancel";

// Pages of the two spectral analyses.
inline constexpr const char *kLfft = "Lfft:";
inline constexpr const char *kLwdw = "Lwdw:";
inline constexpr const char *kShift = "Shift:";
inline constexpr const char *kWindow = "Window:";
inline constexpr const char *kFloor = "Fl:";
inline constexpr const char *kRange = "Ra:";
inline constexpr const char *kFmin = "Min:";
inline constexpr const char *kFmax = "Max:";
inline constexpr const char *kAuto = "Auto";
inline constexpr const char *kLin = "Lin";
inline constexpr const char *kLog = "Log";
inline constexpr const char *kBark = "Bark";
inline constexpr const char *kStandard = "Standard";
inline constexpr const char *kCepSmooth = "CepSmooth";
inline constexpr const char *kMasking = "Masking";
inline constexpr const char *kHertz = "Hz";
// Window functions in the order of their index IWin.
inline constexpr const char *kWindows[] = {"Rectangle", "Triangle", "Hanning", "Hamming", "Blackman",
                                           "Blackman-Haris"};

// The general page.
inline constexpr const char *kReferenceGroup = "Reference Frequency";
inline constexpr const char *kReferenceFrequency = "A = Frequ:";
inline constexpr const char *kCents = "+/-Cent:";
inline constexpr const char *kNotation = "Notation:";
inline constexpr const char *kNotations[] = {"US", "GR"}; // in the order of Btn
inline constexpr const char *kDataLogGroup = "Data Log File";
inline constexpr const char *kBrowse = "...";

// Checks on OK, shown with the information icon.
inline constexpr const char *kFminNotBelowFmax = "fMin >= fMax";
inline constexpr const char *kRangeNotPositive = "Ra <= 0";
inline constexpr const char *kShiftNotPositive = "Shift <= 0";
// The data-log path must name a file; %1 is the path as typed.
inline constexpr const char *kDataLogIsFolder = "\"%1\" is a folder. The data log must be a file.";

// The data-log chooser. Each filter is the description a user sees followed
// by its patterns in Qt's form; the chooser hides the second part.
inline constexpr const char *kDataLogTitle = "Select Data Log File";
inline constexpr const char *kDataLogFilters[] = {
    "TXT Files (*.txt) (*.txt)",
    "EXCEL Worksheet (*.xls) (*.xls)",
    "WORDPAD Files (*.wri) (*.wri)",
    "ALL Files (*.*) (*)",
};
inline constexpr const char *kDataLogSuffix = "txt";
// Appended to a data-log file name without an extension.
inline constexpr const char *kDataLogExtension = ".txt";

// Number formats of the edits: single-precision values and the cut-off with
// six significant digits, double-precision values with fifteen.
inline constexpr const char *kFloatFormat = "%g";
inline constexpr const char *kDoubleFormat = "%.15g";

} // namespace son_sheet_text
