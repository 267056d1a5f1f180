// The sonagram window's texts: the status texts of both panes, the
// information box and the data-log lines, with the pixel and index
// arithmetic they rest on. Pure computation; any thread.
#pragma once

#include <cstdint>
#include <string>

// The region and file a text speaks of.
struct SonRegion {
    std::string fileName;     // full path of the sound file
    std::uint32_t start = 0;  // task region, frames
    std::uint32_t end = 0;
    int channel = 0;          // the task region's channel
    double sr = 0.0;          // frames per second
};

double sonLength(const SonRegion &region);

// Seconds at window pixel x of a plot plotWidth wide:
// start / sr + (x - 28) Len / (sr plotWidth); the start without a width.
double sonTimeAt(const SonRegion &region, int plotWidth, int x);

// The sonagram pane's status text for the cursor at curX and the block
// edges left .. right (window pixels).
std::string sonStatusText(const SonRegion &region, int plotWidth, int curX, int left, int right);

// The RMS pane's status text for the cursor at index of count values.
std::string rmsStatusText(const SonRegion &region, int index, int count, float value);

// Index of the value under pixel x of a curve of count values over a plot
// plotWidth wide: truncate((x - 28) count / plotWidth + 0.5), within
// 0 .. count - 1.
int rmsIndexAt(int x, int count, int plotWidth);
// The pixel of index: truncate(plotWidth / count index (+ 0.5 when
// rounded)) + plotLeft.
int rmsPixelOf(int index, int count, int plotWidth, int plotLeft, bool rounded);

// The information box: file, region and settings.
struct SonInfo {
    SonRegion region;
    int format = 0;           // format flags of the file
    long sampleRate = 0;
    int channels = 0;
    int bytesPerSample = 0;
    std::int64_t fileFrames = 0; // the whole file, also past the frames the views reach
    std::uint32_t notes = 0;     // the file's SfRecord::notes
    int lfft = 0, lwdw = 0, iwin = 0, floor = 0, range = 0;
    float maxLevel = 0.0f, fmin = 0.0f, fmax = 0.0f;
};
std::string sonInfoText(const SonInfo &info);

// The data-log lines: the sonagram's at the cursor frame curPos with the
// level of the column under it; the RMS pane's at index of count values.
std::string sonLogLine(const SonRegion &region, int lfft, int iwin, std::uint32_t curPos, float level);
std::string rmsLogLine(const SonRegion &region, int index, int count, float level);
