// The cue points of a sound file as marks over a time plot: a thin vertical
// line at the cue's frame with its label at the top. Placement is pure (any
// thread); drawing runs on the painter's thread.
#pragma once

#include "FileMetadata.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;

struct CueMark {
    int x = 0;         // pixel column
    std::string label; // UTF-8; may be empty
    bool operator==(const CueMark &) const = default;
};

// The marks of the cues whose frame lies in first ... first + frames - 1 on a
// plot whose pixel left shows frame first and that is width pixels wide:
// x = left + truncate((frame - first) x width / frames). None when frames
// or width is not positive.
std::vector<CueMark> placeCueMarks(const std::vector<CuePoint> &cues, int64_t first, int64_t frames, int left,
                                   int width);

// Draws each mark inside plot: its line over the plot's height and its
// label right of the line at the top, in the cue colour and the axis font.
void drawCueMarks(QPainter &painter, const QRect &plot, const std::vector<CueMark> &marks);
