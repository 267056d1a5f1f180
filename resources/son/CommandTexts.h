// The analysis program's command table: menu texts with their mnemonics, the
// string table's prompts ("status-bar prompt\ntooltip") and the accelerators
// of resource set 128.
#pragma once

#include "resources/son/CommandIds.h"

namespace son_command_text {

// Describes the program's commands as constant tables that are joined by command number. One table
// gives a command its menu text and prompts, the other binds keys to it, and the numbers come from
// CommandIds.h. The recent-file entries stand outside the command table: their numbers count up
// from kFileMru1, and they share one prompt and a numbered text pattern. A key printed in a menu
// text is a separate copy of the one in the key table, so both must change together.
struct CommandText {
    // The row's identity, and unique within kCommands; menu texts are not, so look rows up by this
    // number.
    int id;
    // "&" marks the mnemonic letter, and what follows "\t" is shown as the key but binds nothing:
    // "&Open...\tCtrl+O" works by key only through the kFileOpen row of kAccelerators. An empty
    // text does not imply such a row; kFilePrintDirect has neither text nor key.
    const char *menuText; // "" for commands reached only by a key
    // Split at the line break: "Print the active window\nPrint" gives the status bar the first
    // part and the tooltip "Print". An empty prompt has no break to find, so a reader must cope
    // with that.
    const char *prompt;   // prompt, "\n", tooltip; "" when the string table has none
};

// Rows are grouped by menu and not sorted by number (32771 is followed by 57606), so a binary
// search would miss entries. The head's and the views' menus repeat texts under different numbers:
// "Insert &Son" is 32788 for the head's selection and 32780 for a window's block, and mixing them
// up would act on the wrong selection. A command that gets a key needs its row here as well as one
// in kAccelerators, as every number used there has one here.
inline constexpr CommandText kCommands[] = {
    {son_id::kFileOpen, "&Open...\tCtrl+O", "Open Soundfile\nOpen Soundfile"},
    {son_id::kFilePrintSetup, "P&rint Setup...", "Choose the printer and its options\nPrint Setup"},
    {son_id::kAppExit, "E&xit", "Quit OruxSon\nExit"},
    {son_id::kFilePrint, "&Print...\tCtrl+P", "Print the active window\nPrint"},
    {son_id::kFilePrintDirect, "", "Print the active window without asking\nPrint"},
    {son_id::kFilePrintPreview, "Print Pre&view", "Show the printed page\nPrint Preview"},
    {son_id::kOptionsAnalysis, "&Analysis", "Analysis\nAnalysis"},
    {son_id::kOptionsPlay, "&Play", "Playoptions\nPlayoptions"},
    {son_id::kViewToolbar, "&Toolbar", "Show or hide the toolbar\nToggle Toolbar"},
    {son_id::kViewStatusBar, "&Status Bar", "Show or hide the status bar\nToggle Status Bar"},
    {son_id::kViewHead, "&Head", "Show or hide the head\nToggle Head"},
    {son_id::kViewProject, "&Project", "Show or hide the project\nToggle Project"},
    {son_id::kWindowCascade, "&Cascade", "Arrange the windows so that they overlap\nCascade Windows"},
    {son_id::kWindowTile, "&Tile", "Arrange the windows side by side\nTile Windows"},
    {son_id::kWindowArrange, "&Arrange Icons", "Line up the minimised windows\nArrange Icons"},
    {son_id::kHelpFinder, "&Help Topics", "Show the help page\nHelp Topics"},
    {son_id::kAppAbout, "&About OruxSon...", "Show the program's name and version\nAbout"},
    {son_id::kHelp, "", "Show help on what has the focus\nHelp"},
    {son_id::kContextHelp, "", "Show help on the next item clicked\nHelp"},
    {son_id::kDefaultHelp, "", "Show the help page\nHelp"},
    {son_id::kHeadInsertSon, "Insert &Son", "Insert a sonagram of the head's selection\nInsert Son"},
    {son_id::kHeadInsertFft, "Insert &Fft", "Insert a spectrum of the head's selection\nInsert Fft"},
    {son_id::kHeadInsertWav, "Insert &Wav", "Insert a waveform of the head's selection\nInsert Wav"},
    {son_id::kHeadShowInfo, "Show &Info", "Describe the sound file\nShow Info"},
    {son_id::kHeadTask, "&Task", "Type the head's selection as times\nTask"},
    {son_id::kHeadMethodWav, "&Wav", "Show the waveform envelope\nWav"},
    {son_id::kHeadMethodRms, "&Rms", "Show the RMS envelope\nRms"},
    {son_id::kViewInsertSon, "Insert &Son", "Insert a sonagram of this window's block\nInsert Son"},
    {son_id::kViewInsertFft, "Insert &Fft", "Insert a spectrum of this window's block\nInsert Fft"},
    {son_id::kViewInsertWav, "Insert &Wav", "Insert a waveform of this window's block\nInsert Wav"},
    {son_id::kViewInsertCepFreq, "Insert &CepFreq", ""},
    {son_id::kViewShowInfo, "Show &Info", "Describe this analysis\nShow Info"},
    {son_id::kViewTask, "&Task", "Type this window's block as times\nTask"},
    {son_id::kSaveBitmap, "", "Save a picture of the active window as a BMP, PNG, SVG or PDF file\nSave Picture"},
    {son_id::kEditCopy, "", "Copy a picture of the active window to the clipboard\nCopy"},
    {son_id::kCopyValues, "Copy &Values\tCtrl+Shift+C", "Copy the numbers of the active window as text\nCopy Values"},
    {son_id::kExportValues, "&Export Values...",
     "Save the numbers of the active window as a TSV or CSV file\nExport Values"},
    {son_id::kSonColourGrey, "&Grey", "Show the sonagram in grey, white silence\nGrey"},
    {son_id::kSonColourViridis, "&Viridis", "Show the sonagram in the viridis colours\nViridis"},
    {son_id::kSonColourMagma, "&Magma", "Show the sonagram in the magma colours\nMagma"},
    {son_id::kSonColourInferno, "&Inferno", "Show the sonagram in the inferno colours\nInferno"},
    {son_id::kSonColourCividis, "&Cividis", "Show the sonagram in the cividis colours\nCividis"},
    {son_id::kSonColourGreyInverted, "G&rey Inverted", "Show the sonagram in grey, black silence\nGrey Inverted"},
    {son_id::kFileNew, "", ""},
    {son_id::kFileOpenDocument, "", "Open Soundfile\nOpen Soundfile"},
    {son_id::kFileSave, "", ""},
    {son_id::kEditPaste, "", ""},
    {son_id::kEditCut, "", ""},
    {son_id::kEditUndo, "", ""},
    {son_id::kNextPane, "", "Switch to the next pane of the window\nNext Pane"},
    {son_id::kPrevPane, "", "Switch to the previous pane of the window\nPrevious Pane"},
};

// Prompt of every recent-file entry.
inline constexpr const char *kRecentFilePrompt = "Open this sound file\nOpen";
// Shown, disabled, while the recent-file list is empty.
inline constexpr const char *kRecentFileEmpty = "Recent File";
// Menu text of numbered entry n (1-based) of the recent-file list and the
// window list, with its path or title: "&1 /home/ann/a.wav".
inline constexpr const char *kNumberedEntry = "&%1 %2";
// Paths longer than this are shortened in the menu (first character, "...",
// last characters).
inline constexpr int kRecentFileShownLength = 30;

// The status bar's prompt while no menu item is pointed at.
inline constexpr const char *kIdlePrompt = "Ready";

// One row binds one key, so a command with two keys takes two rows: kEditCopy has Ctrl+C and
// Ctrl+Ins. Code that gathers keys by command must collect them all, or the second would replace
// the first. No key occurs twice, which keeps each one unambiguous.
struct Accelerator {
    // Matches CommandText::id. It may repeat from row to row, unlike there.
    int id;
    // Portable form uses fixed English names such as "Ctrl", "Ins" and "Del", whatever the user's
    // language. Parse it with QKeySequence::PortableText, because the string constructor of
    // QKeySequence defaults to the native form, whose names can be translated.
    const char *keys; // in QKeySequence's portable form
};

// Accelerator table 128.
inline constexpr Accelerator kAccelerators[] = {
    {son_id::kFileOpen, "Ctrl+O"},
    {son_id::kFilePrint, "Ctrl+P"},
    {son_id::kHelp, "F1"},
    {son_id::kContextHelp, "Shift+F1"},
    {son_id::kSaveBitmap, "Ctrl+B"},
    {son_id::kEditCopy, "Ctrl+C"},
    {son_id::kEditCopy, "Ctrl+Ins"},
    {son_id::kCopyValues, "Ctrl+Shift+C"},
    {son_id::kFileNew, "Ctrl+N"},
    {son_id::kFileSave, "Ctrl+S"},
    {son_id::kEditPaste, "Ctrl+V"},
    {son_id::kEditPaste, "Shift+Ins"},
    {son_id::kEditCut, "Ctrl+X"},
    {son_id::kEditCut, "Shift+Del"},
    {son_id::kEditUndo, "Ctrl+Z"},
    {son_id::kEditUndo, "Alt+Backspace"},
    {son_id::kNextPane, "F6"},
    {son_id::kPrevPane, "Shift+F6"},
};

} // namespace son_command_text
