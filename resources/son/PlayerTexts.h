// Message numbers of the block player.
#pragma once

namespace son_play_text {

// Number of the play-position message that cursor windows receive.
inline constexpr int kPlayPositionMessage = 1025;

} // namespace son_play_text
