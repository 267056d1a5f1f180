// Layout of the analysis program's menus: the menu bars 128 (no analysis
// window open) and 129 (an analysis window open), the views' context menu 102
// with its three pop-ups and the head bar's menu 142. The texts of the
// commands are in CommandTexts.h; only pop-up titles live here.
#pragma once

#include "resources/son/CommandIds.h"

#include <span>

namespace son_menu {

enum class ItemKind {
    Command,     // the command id's menu text
    Separator,
    RecentFiles, // the recent-file entries, or "Recent File" disabled
    WindowList,  // the open analysis windows, the active one checked
    PopUp,       // a sub-menu titled text with the items in sub
};

struct Item {
    ItemKind kind;
    int id = 0;
    const char *text = nullptr;
    std::span<const Item> sub = {};
};

constexpr Item command(int id) { return {ItemKind::Command, id}; }
inline constexpr Item kSeparator{ItemKind::Separator};

inline constexpr Item kFile128[] = {
    command(son_id::kFileOpen), command(son_id::kFilePrintSetup), kSeparator,
    {ItemKind::RecentFiles},    kSeparator,                        command(son_id::kAppExit),
};
inline constexpr Item kFile129[] = {
    command(son_id::kFileOpen),         kSeparator, command(son_id::kFilePrint),
    command(son_id::kFilePrintPreview), command(son_id::kFilePrintSetup), kSeparator,
    {ItemKind::RecentFiles},            kSeparator, command(son_id::kAppExit),
};
inline constexpr Item kEdit[] = {command(son_id::kCopyValues), command(son_id::kExportValues)};
inline constexpr Item kView[] = {
    command(son_id::kViewToolbar), command(son_id::kViewStatusBar), kSeparator,
    command(son_id::kViewHead),    command(son_id::kViewProject),
};
inline constexpr Item kOptions[] = {command(son_id::kOptionsAnalysis), command(son_id::kOptionsPlay)};
inline constexpr Item kWindow[] = {
    command(son_id::kWindowCascade), command(son_id::kWindowTile), command(son_id::kWindowArrange), kSeparator,
    {ItemKind::WindowList},
};
inline constexpr Item kHelp[] = {command(son_id::kHelpFinder), kSeparator, command(son_id::kAppAbout)};

// Menu bar 128.
inline constexpr Item kMenu128[] = {
    {ItemKind::PopUp, 0, "&File", kFile128},
    {ItemKind::PopUp, 0, "&View", kView},
    {ItemKind::PopUp, 0, "&Options", kOptions},
    {ItemKind::PopUp, 0, "&Help", kHelp},
};
// Menu bar 129.
inline constexpr Item kMenu129[] = {
    {ItemKind::PopUp, 0, "&File", kFile129},
    {ItemKind::PopUp, 0, "&Edit", kEdit},
    {ItemKind::PopUp, 0, "&View", kView},
    {ItemKind::PopUp, 0, "&Options", kOptions},
    {ItemKind::PopUp, 0, "&Window", kWindow},
    {ItemKind::PopUp, 0, "&Help", kHelp},
};

// Menu 102, pop-up 0: spectrum views.
inline constexpr Item kViewPopUp0[] = {
    command(son_id::kViewInsertFft),
    command(son_id::kViewInsertCepFreq),
    kSeparator,
    command(son_id::kViewShowInfo),
    kSeparator,
    command(son_id::kCopyValues),
    command(son_id::kExportValues),
};
// Pop-up 1: used by no view.
inline constexpr Item kViewPopUp1[] = {
    command(son_id::kViewInsertSon),
    kSeparator,
    command(son_id::kViewShowInfo),
    command(son_id::kViewTask),
};
// Pop-up 2: waveform views.
inline constexpr Item kViewPopUp2[] = {
    command(son_id::kViewInsertWav), command(son_id::kViewInsertFft), command(son_id::kViewInsertSon), kSeparator,
    command(son_id::kViewShowInfo),  command(son_id::kViewTask),       kSeparator,
    command(son_id::kCopyValues),    command(son_id::kExportValues),
};
inline constexpr Item kColourMapPopUp[] = {
    command(son_id::kSonColourGrey),    command(son_id::kSonColourViridis), command(son_id::kSonColourMagma),
    command(son_id::kSonColourInferno), command(son_id::kSonColourCividis), command(son_id::kSonColourGreyInverted),
};
// Pop-up 3: sonagram views, pop-up 2 with the colour maps.
inline constexpr Item kViewPopUp3[] = {
    command(son_id::kViewInsertWav), command(son_id::kViewInsertFft), command(son_id::kViewInsertSon), kSeparator,
    command(son_id::kViewShowInfo),  command(son_id::kViewTask),       kSeparator,
    command(son_id::kCopyValues),    command(son_id::kExportValues),   kSeparator,
    {ItemKind::PopUp, 0, "&Colour Map", kColourMapPopUp},
};
inline constexpr std::span<const Item> kViewPopUps[] = {kViewPopUp0, kViewPopUp1, kViewPopUp2, kViewPopUp3};

// Menu 142, the head bar's "_HEAD_" pop-up.
inline constexpr Item kHeadMethod[] = {command(son_id::kHeadMethodWav), command(son_id::kHeadMethodRms)};
inline constexpr Item kHeadPopUp[] = {
    command(son_id::kHeadInsertWav),
    command(son_id::kHeadInsertFft),
    command(son_id::kHeadInsertSon),
    kSeparator,
    command(son_id::kHeadShowInfo),
    command(son_id::kHeadTask),
    {ItemKind::PopUp, 0, "&Method", kHeadMethod},
    kSeparator,
    command(son_id::kCopyValues),
    command(son_id::kExportValues),
};

} // namespace son_menu
