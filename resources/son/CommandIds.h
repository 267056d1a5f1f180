// Numbers of the analysis program's shell resources: resource sets, bars and
// their controls, menus, commands and the main frame's insert messages.
#pragma once

namespace son_id {

// Resource sets: 128 the main window (menu, toolbar, accelerators, icon,
// title string), 129 the analysis documents (menu with "&Window", icon,
// document string).
inline constexpr int kMainFrame = 128;
inline constexpr int kDocument = 129;

// Dialogs and bars.
inline constexpr int kAboutDialog = 100;
inline constexpr int kHeadBarDialog = 134;
inline constexpr int kProjectBarDialog = 136;
inline constexpr int kHeadBar = 135;    // bar id, also its show/hide command
inline constexpr int kProjectBar = 137; // bar id, also its show/hide command
inline constexpr int kHeadWindow = 1001;
inline constexpr int kProjectTree = 1002;
inline constexpr int kInfoText = 1003;
inline constexpr int kTreeImages = 131; // bitmap of the tree's image list

// Context menus: the views' menu (three pop-ups) and the head bar's menu.
inline constexpr int kViewMenu = 102;
inline constexpr int kHeadMenu = 142;

// Application, frame and framework commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpenDocument = 57601; // offered in no menu
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMru1 = 57616; // kFileMru1 + k is entry k + 1 of the recent-file list
inline constexpr int kRecentFileCount = 8;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpFinder = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kDefaultHelp = 57671;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kViewHead = kHeadBar;
inline constexpr int kViewProject = kProjectBar;

inline constexpr int kFileOpen = 32771;
inline constexpr int kOptionsAnalysis = 32772;
inline constexpr int kOptionsPlay = 32790;
inline constexpr int kSaveBitmap = 32797; // Ctrl+B in the views
inline constexpr int kFileSave = 32796;   // Ctrl+S, no handler
// The active view's numbers as text: to the clipboard (Ctrl+Shift+C) or a file.
inline constexpr int kCopyValues = 32801;
inline constexpr int kExportValues = 32802;
// The sonagram's colour maps, in the order of ColourMap.
inline constexpr int kSonColourGrey = 32810;
inline constexpr int kSonColourViridis = 32811;
inline constexpr int kSonColourMagma = 32812;
inline constexpr int kSonColourInferno = 32813;
inline constexpr int kSonColourCividis = 32814;
inline constexpr int kSonColourGreyInverted = 32815;

// Head menu 142.
inline constexpr int kHeadInsertSon = 32788;
inline constexpr int kHeadShowInfo = 32789;
inline constexpr int kHeadTask = 32792;
inline constexpr int kHeadInsertWav = 32793;
inline constexpr int kHeadMethodRms = 32794;
inline constexpr int kHeadMethodWav = 32795;
inline constexpr int kHeadInsertFft = 32799;

// View menu 102.
inline constexpr int kViewInsertSon = 32780;
inline constexpr int kViewShowInfo = 32781;
inline constexpr int kViewInsertFft = 32782;
inline constexpr int kViewTask = 32791;
inline constexpr int kViewInsertWav = 32798;
inline constexpr int kViewInsertCepFreq = 32800; // no handler

// Messages the analysis views send the main frame (now direct calls).
inline constexpr int kInsertSonMessage = 1025;
inline constexpr int kInsertFftMessage = 1026;
inline constexpr int kInsertWavMessage = 1027;

// Strings.
inline constexpr int kTitleString = 128;
inline constexpr int kNoTaskString = 1014;

// Images of the tree's image list (bitmap 131).
inline constexpr int kImageSoundFile = 0;
inline constexpr int kImageSonagram = 4;
inline constexpr int kImageSpectrum = 6;
inline constexpr int kImageWaveform = 6;
inline constexpr int kTreeImageCount = 12;

} // namespace son_id
