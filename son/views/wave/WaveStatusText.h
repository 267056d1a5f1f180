// The waveform view's status text: the cursor with its display value when
// the block is empty, else the block's edges, length and the frequency whose
// period the block is. Pure computation; any thread.
#pragma once

#include <cstdint>
#include <string>

// What the text is made of; pixels are window pixels.
struct WaveStatus {
    std::uint32_t start = 0;  // first frame of the region
    std::uint32_t length = 0; // frames of the region
    double sr = 0.0;          // frames per second
    int plotWidth = 0;        // pixels
    int blockLeft = 0;        // block edges, pixels
    int blockRight = 0;
    int curX = 0;             // cursor pixel
    int index = 0;            // cursor index in the display data
    float value = 0.0f;       // display value at the cursor (sample units)
};

// Seconds at pixel x: start / sr + (x - 28) x length / (sr x plotWidth);
// the region's start without width, 0 without a rate.
double waveTimeAt(const WaveStatus &status, int x);

// The status text: "CurPos:" and the value line when blockLeft equals
// blockRight, else "BlockSt:", "BlockEn:", "BlockLe:" and "Frequ  :", the
// frequency 0 Hz for a block of no duration.
std::string waveStatusText(const WaveStatus &status);
