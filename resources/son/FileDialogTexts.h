// The sound-file chooser's filters and the raw-format dialog's texts. Each
// filter is the description a user sees followed by its patterns in Qt's
// form; the chooser hides the second part. The chooser's filter index counts
// them from 1.
#pragma once

namespace son_file_dialog {

// The first takes every extension of the format filters after it. Newer
// formats come after "All Files", so that a filter index stored by an older
// version still names the same entry.
inline constexpr const char *kSoundFileFilters[] = {
    "All Sound Files (*.wav;*.aif;*.aiff;*.au;*.snd;*.raw;*.pcm;*.aifc;*.rf64;*.bw64;*.w64;*.flac;*.ogg;*.oga;"
    "*.opus;*.mp3) (*.wav *.aif *.aiff *.au *.snd *.raw *.pcm *.aifc *.rf64 *.bw64 *.w64 *.flac *.ogg *.oga "
    "*.opus *.mp3)",
    "Wave Files (*.wav) (*.wav)",
    "AIFF Files (*.aif;*.aiff) (*.aif *.aiff)",
    "Sun/NeXT Files (*.au:*.snd) (*.au *.snd)",
    "Raw Files (*.raw:*.pcm) (*.raw *.pcm)",
    "All Files(*.*) (*)",
    "AIFF-C Files (*.aifc) (*.aifc)",
    "RF64/Wave64 Files (*.rf64;*.bw64;*.w64) (*.rf64 *.bw64 *.w64)",
    "FLAC Files (*.flac) (*.flac)",
    "Ogg Files (*.ogg;*.oga;*.opus) (*.ogg *.oga *.opus)",
    "MP3 Files (*.mp3) (*.mp3)",
};

// The raw-format dialog: its caption, and what it says above its fields.
inline constexpr const char *kRawCaption = "Raw Sample Format";
inline constexpr const char *kRawNotRecognised =
    "This file was not recognised as a sound file. It will be read as raw samples in the format below.";

} // namespace son_file_dialog
