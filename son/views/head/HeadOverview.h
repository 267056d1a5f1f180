// Which overview values the head window draws and over what range: the
// waveform envelope or the RMS curve of each channel, from the sound file's
// overview buffer. Pure computation; any thread.
#pragma once

#include <cstdint>

struct SfRecord;

class HeadOverview {
public:
    // The curves of record's overview buffer (not owned; may be null) for an
    // overview of width W = overviewWidth, drawn as method (kHeadMethodWave
    // or kHeadMethodRms; any other value counts as RMS).
    HeadOverview(const SfRecord &record, int overviewWidth, std::int32_t method);

    // True when the waveform envelope is drawn.
    bool waveform() const { return m_waveform; }
    // Values per channel (2 W); 0 without an overview.
    int count() const { return m_values ? m_count : 0; }
    // Channel c's values (count() of them); null without an overview or for
    // a channel outside 0 ... channels - 1.
    const float *curve(int c) const;

    // Value range over all channels: waveform -A ... A with A the largest
    // magnitude (1 when not positive); RMS the minimum ... maximum, widened
    // by 1 each way when they are equal.
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }

private:
    const float *m_values = nullptr; // the drawn half of the buffer
    int m_count = 0;
    int m_channels = 0;
    bool m_waveform = true;
    double m_min = -1.0;
    double m_max = 1.0;
};
