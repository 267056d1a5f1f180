// Texts and message numbers of the block player.
#pragma once

namespace son_play_text {

// Shown (information icon) when the output device has fewer channels than the file.
inline constexpr const char *kChannelsNotSupported = "Channels not supported";

// Number of the play-position message that cursor windows receive.
inline constexpr int kPlayPositionMessage = 1025;

} // namespace son_play_text
