// Texts of the monitor's frame: menus, commands with their keys and prompts
// ("prompt\ntool-tip"), the about box and the document type.
#pragma once

namespace osc_text {

inline constexpr const char *kDocumentString = "OruxOsc\n\nOruxOs\n\n\nOruxOsc.Document\nOruxOs Document";
inline constexpr const char *kAppTitle = "OruxOsc";
inline constexpr const char *kProfileCompany = "Orux";

inline constexpr const char *kFileMenu = "&File";
inline constexpr const char *kViewMenu = "&View";
inline constexpr const char *kPlayMenu = "&Play";
inline constexpr const char *kOptionsMenu = "&Options";
inline constexpr const char *kHelpMenu = "&Help";

struct Command {
    int id;
    const char *menuText; // "" for toolbar-only commands
    const char *key;      // "" without a key
    const char *prompt;   // "" without a prompt
};

inline constexpr Command kStartCommand{32771, "&Start\tCtrl+Alt+Y", "Ctrl+Alt+Y", "Start\nStart   Ctrl+Alt+Y"};
inline constexpr Command kStopCommand{32772, "S&top\tCtrl+Alt+T", "Ctrl+Alt+T", "Stop\nStop   Ctrl+Alt+T"};
inline constexpr Command kRecordCommand{32779, "&Record\tCtrl+Alt+R", "Ctrl+Alt+R", "Record\nRecord Ctrl+Alt+R"};
inline constexpr Command kRewindCommand{32782, "Rewind", "Ctrl+Alt+B", "Rewind\nRewind Ctrl+Alt+B"};
inline constexpr Command kMixerCommand{32783, "Mixer", "Ctrl+Alt+M", "Mixer\nMixer Ctrl+Alt+M"};
inline constexpr Command kParameterCommand{32773, "&Parameter", "", "Parameter\nParameter"};
inline constexpr Command kSaveCommand{57603, "&Save...\tCtrl+S", "Ctrl+S", ""};
inline constexpr Command kPrintCommand{57607, "&Print...\tCtrl+P", "Ctrl+P", ""};
inline constexpr Command kPreviewCommand{57609, "Print Pre&view", "", ""};
inline constexpr Command kPrintSetupCommand{57606, "P&rint Setup...", "", ""};
inline constexpr Command kExitCommand{57665, "E&xit", "", ""};
inline constexpr Command kToolbarCommand{59392, "&Toolbar", "", ""};
inline constexpr Command kStatusBarCommand{59393, "&Status Bar", "", ""};
inline constexpr Command kAboutCommand{57664, "&About OruxOsc...", "", ""};

// Lock indicators of the status bar.
inline constexpr const char *kIndicators[] = {"CAP", "NUM", "SCRL"};

inline constexpr const char *kAboutCaption = "About OruxOsc";
inline constexpr const char *kAboutVersion = "OruxOsc Version 1.0 .26";
inline constexpr const char *kAboutPurpose = "Real Time Monitor";
inline constexpr const char *kOk = "OK";

// Where the user left the frame, in the monitor's settings key: pixels.
inline constexpr const char *kFrameLeft = "FrameLeft";
inline constexpr const char *kFrameTop = "FrameTop";
inline constexpr const char *kFrameWidth = "FrameWidth";
inline constexpr const char *kFrameHeight = "FrameHeight";

} // namespace osc_text

namespace osc_look {
inline constexpr int kMinWidth = 480;  // the frame's minimum tracking size, pixels
inline constexpr int kMinHeight = 300;
inline constexpr int kIconSize = 16;   // toolbar icons, pixels
// The frame's size when no size of the user's is stored: wide enough that
// every octave label of the spectra's logarithmic axis reads whole.
inline constexpr int kOpenWidth = 1100;
inline constexpr int kOpenHeight = 720;
} // namespace osc_look
