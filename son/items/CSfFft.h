// A spectrum analysis: one frame or the average over a region of one
// channel, shown with its waveform beneath. Made by "Insert Fft" from a
// sound file or another analysis; made from a spectrum whose view holds a
// selected band it becomes a derived spectrum of that band, which shows the
// parent's buffers instead of computing its own. UI thread only.
#pragma once

#include "CSfAnalysisItem.h"
#include "SfSpecParams.h"
#include "SfSpectrumDisplay.h"

class CSfParam;

class CSfFft : public CSfAnalysisItem {
public:
    // Copies the store's spectrum record and display as they are now; the
    // record's block is the parent task's start frame and its selection
    // flags are the task's. A derived spectrum (task flags hold
    // kSfTaskBandSelected, parent a spectrum) takes the band as Fmin, Fmax,
    // Floor and Range, clears Auto on both axes and borrows the parent's
    // buffers, CepFreq, Lfft and Lwdw. Labelled "FFT: <channel>, <time> <Lfft>"
    // for a single frame, else "FFT: <channel>, <start>_<end> <Lfft>".
    CSfFft(CSfBase &parent, const CSfParam &store);
    // Frees the buffers when the record owns them; borrowed ones stay.
    ~CSfFft() override;

    // The block (start and end frame), channel, selection flags and band.
    void GetTask(SfTask &task) const override;
    int GetType() const override { return Fft; }

    // The item's own settings and the spectrum view's working values and
    // buffers (see SfSpecParams::ownsBuffers).
    SfSpecParams &params() { return m_params; }
    const SfSpecParams &params() const { return m_params; }
    SfSpectrumDisplay &display() { return m_display; }
    const SfSpectrumDisplay &display() const { return m_display; }

private:
    void deriveFromBand(const SfSpecParams &source);

    SfSpecParams m_params;
    SfSpectrumDisplay m_display;
};
