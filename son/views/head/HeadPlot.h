// The head window's plot: its rectangle inside the client area, the channel
// strips stacked in it, and the mapping between its pixels and the frames of
// the whole sound file. Pure computation; any thread.
#pragma once

#include <cstdint>

class HeadPlot {
public:
    // clientWidth x clientHeight: the window's client area, pixels. length:
    // the file's frames; channels: its channel count (0 gives no strips).
    HeadPlot(int clientWidth, int clientHeight, std::uint32_t length, int channels);

    // Edges in window pixels; right and bottom are exclusive.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int right() const { return m_right; }
    int bottom() const { return m_bottom; }
    int width() const { return m_right - m_left; }
    int height() const { return m_bottom - m_top; }
    // True when there is no pixel to draw or point at.
    bool empty() const { return width() <= 0 || height() <= 0; }
    // left <= x < right and top <= y < bottom.
    bool contains(int x, int y) const;

    std::uint32_t length() const { return m_length; }
    int channels() const { return m_channels; }

    // Rows of channel c's strip: top inclusive, bottom exclusive (the frame
    // is drawn on its outermost rows).
    int stripTop(int c) const;
    int stripBottom(int c) const;
    // Rows the selection band inverts on channel c's strip (bottom exclusive).
    int bandTop(int c) const { return stripTop(c); }
    int bandBottom(int c) const;
    // The channel whose strip holds row y, limited to 0 ... channels - 1; 0
    // without channels.
    int channelAt(int y) const;

    // Pixel of frame: truncate(width / length x frame) + left; left for an
    // empty file.
    int pixelOf(std::uint32_t frame) const;
    // Frame of pixel x: truncate(length / width x (x - left)), within
    // 0 ... length; 0 for an empty file or plot.
    std::uint32_t frameAt(int x) const;
    // Pixel of a play time in seconds at sr frames per second, truncated.
    int pixelOfPlayTime(double seconds, double sr) const;

private:
    // (c H) / K: where channel c's rows begin, counted in the plot.
    int stripRow(int c) const;

    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    std::uint32_t m_length;
    int m_channels;
};
