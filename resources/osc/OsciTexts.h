// What the monitor's launcher shows of itself: its name on the command line
// and in the desktop's menu, its help, and the profile it keeps.
#pragma once

namespace osci_text {

// The profile's company and program, and the main window's title.
inline constexpr const char *kCompany = "Orux";
inline constexpr const char *kProgram = "OruxOsc";
// The command and its desktop entry (OruxOsci.desktop).
inline constexpr const char *kCommand = "OruxOsci";
inline constexpr const char *kDesktopFileName = "OruxOsci";
inline constexpr const char *kHelp =
    "Usage: OruxOsci [OPTION]...\n"
    "Watch live sound input as oscilloscope traces, spectrum, sonagram, level\n"
    "and pitch, and record it.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "OruxOsci reads no files; recordings are saved as WAVE (.wav) files.\n"
    "Qt's own options (-platform, -style, -display, ...) are accepted too.\n";

} // namespace osci_text
