// The spectrum of a task region: one frame, or the mean of the spectra of
// successive frames, in dB or as magnitudes, optionally with a cepstrally
// smoothed curve, plus the waveform data of the window's lower pane. Shared
// by the spectrum view and sfanalyze. No Qt; may run on any thread (the view
// runs it on a worker and polls the progress; long regions use two cores).
#pragma once

#include "AnalysisProgress.h"
#include "AnalysisSource.h"
#include "AnalysisStatus.h"
#include "SfSpecParams.h"

#include <cstdint>
#include <memory>

enum class SfSpectrumCase {
    SingleFrame, // start == end: the frame at start
    ShortRegion, // start + Shift > end: the frame at start
    Average,     // the mean over frames start, start + Shift, ... below end
                 // that lie wholly inside the file (sfAveragedFrames)
};

struct SfSpectrumRequest {
    SfAnalysisRegion region;
    SfSpecParams params;     // Lfft, Shift, IWin, Lwdw, Fmax, CepFreq are read
    bool db = true;          // dB power (level axis "Log") or magnitude
    bool cepSmooth = false;  // method "CepSmooth": also the smoothed curve
    int waveformPoints = 0;  // 2 x screen width; 0: no overview for averages
};

struct SfSpectrumResult {
    SfAnalysisStatus status = SfAnalysisStatus::Done;
    // sfUsableSpectrumParams of the request's settings: Lfft a power of two,
    // Lwdw within Lfft, Fmax at most sr / 2, Shift at least 1, Range at least 1.
    SfSpecParams params;
    SfSpectrumCase kind = SfSpectrumCase::SingleFrame;
    std::int64_t frames = 0; // frames in the spectrum (1 unless averaged)
    int bins = 0;            // Lfft / 2
    // Buffers of Lfft + 2 floats made with new[], as the parameter record
    // keeps them (release() them into its spectrum, smoothed and work
    // pointers); the first `bins` values are the result.
    std::unique_ptr<float[]> spectrum; // dB: 10 log10 |X|^2, at least the silence level; else |X|
    std::unique_ptr<float[]> smoothed; // only with cepSmooth
    // The lower pane's data, waveformCount values: the Lfft raw frames at
    // start for a single frame, or sfMinMaxOverview of waveformPoints values
    // over start .. end for an average (and for start == end when Lfft >
    // waveformPoints > 0, over start .. start + Lfft).
    std::unique_ptr<float[]> waveform;
    int waveformCount = 0;
    // True when waveform holds (minimum, maximum) pairs, false for raw frames.
    bool waveformPairs = false;
};

// Which of the three cases a region is, for a Shift of at least 1.
SfSpectrumCase sfSpectrumCaseOf(const SfAnalysisRegion &region, int shift);

// Computes the spectrum. status ExceedsFile (nothing computed) when
// start + Lfft is beyond the file's length; Unreadable for a bad channel,
// sample width or sampling rate; NoMemory; Cancelled when progress asked
// (progress counts averaged frames, or 1 for a single frame; a stop is
// also honoured during the overview pass that follows an average).
SfSpectrumResult sfComputeSpectrum(const SfAnalysisSource &source, const SfSpectrumRequest &request,
                                   SfAnalysisProgress *progress = nullptr);
