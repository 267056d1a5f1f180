// The sound-file chooser's filters. Each filter is the description
// a user sees followed by its patterns in Qt's form; the chooser hides the
// second part. The chooser's filter index counts them from 1.
#pragma once

namespace son_file_dialog {

inline constexpr const char *kSoundFileFilters[] = {
    "Wave Files (*.wav) (*.wav)",
    "AIFF Files (*.aif;*.aiff) (*.aif *.aiff)",
    "Sun/NeXT Files (*.au:*.snd) (*.au *.snd)",
    "Raw Files (*.raw:*.pcm) (*.raw *.pcm)",
    "All Files(*.*) (*)",
};

} // namespace son_file_dialog
