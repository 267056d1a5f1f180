// A waveform display of the region of one channel. Made by "Insert Wav"
// from a sound file or another analysis. UI thread only.
#pragma once

#include "CSfAnalysisItem.h"
#include "SfWavDisplay.h"

class CSfWav : public CSfAnalysisItem {
public:
    // Labelled "WAV: <channel>, <start>_<end>"; the display starts empty.
    explicit CSfWav(CSfBase &parent);

    // Start, end, channel and flags of task(): the block and cursor flags
    // the waveform view keeps there.
    void GetTask(SfTask &task) const override;
    int GetType() const override { return Wav; }

    // The parent's task region as reported at creation, in which the
    // waveform view then keeps its block and cursor state.
    SfTask &task() { return m_parentTask; }
    const SfTask &task() const { return m_parentTask; }
    // The display data, made by the waveform view.
    SfWavDisplay &display() { return m_display; }
    const SfWavDisplay &display() const { return m_display; }

private:
    void relabel() override;

    SfWavDisplay m_display;
};
