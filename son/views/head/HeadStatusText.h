// The texts the head window shows: the status text in the main frame's info
// text after every change, and the information box of the current file.
// Pure computation; any thread.
#pragma once

#include "HeadState.h"

#include <string>

struct SfRecord;

// The file name (its last 25 characters), channel and total length, then
// start, end and length of the selection as pixels from the plot's left and
// precise times.
std::string headStatusText(const SfRecord &record, const HeadState &state);

// File, format, rate, channels, sample size and length, then the
// selection's start and end in seconds and its channel, then the time of one
// pixel of a plot plotWidth pixels wide (0 when that is not defined).
std::string headInfoText(const SfRecord &record, const HeadState &state, int plotWidth);

// The info text while playing: play time seconds in the compact notation.
std::string headPlayText(double seconds);
