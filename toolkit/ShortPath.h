// Shortened file paths for titles and info texts.
#ifndef ORUX_TOOLKIT_SHORT_PATH_H
#define ORUX_TOOLKIT_SHORT_PATH_H

#include <string>
#include <string_view>

// The UTF-8 path itself when it has at most n characters, else its first
// character, "..." and its last n characters:
// "/home/ann/Birds/robin_song_2014.wav", 25 gives
// "/...Birds/robin_song_2014.wav". Characters are counted as code points and
// never split; n < 0 counts as 0. Any thread.
std::string sfShortPath(std::string_view path, int n);

#endif
