// Settings of one short-time spectral analysis (sonagram or spectrum) and the
// working values its views keep beside them. A plain record, always copied as
// a whole: the store keeps one per analysis kind, every analysis item its own
// copy. UI thread only.
#pragma once

#include "SfTask.h"

#include <cstdint>

struct SfSpecParams {
    std::int32_t Lfft = 0;  // FFT length, samples
    std::int32_t Shift = 0; // hop between successive frames, samples
    // Spectrum and work buffers of a spectrum view (Lfft + 2 floats each, or
    // the work buffer replaced by a waveform overview; workCount says how
    // many of its values the waveform pane shows). Allocated with new[]; see
    // ownsBuffers for who frees them.
    float *spectrum = nullptr;
    float *work = nullptr;
    std::int32_t IWin = 0;        // window index: 0 Rectangle ... 4 Blackman, 5 Blackman-Haris
    std::int32_t Lwdw = 0;        // window length, samples, never above Lfft
    std::int32_t ownsBuffers = 0; // 1: the item of this record frees the three buffers; 0: borrowed
    std::int32_t Floor = 0;       // level floor, dB
    std::int32_t Range = 0;       // level range, dB
    float Fmin = 0.0f;            // lowest frequency shown, Hz
    float Fmax = 0.0f;            // highest frequency shown, Hz
    float maxLevel = 0.0f;        // highest level of a sonagram, dB
    std::uint32_t startFrame = 0; // first frame of the analysed block
    std::uint32_t endFrame = 0;   // last frame of the analysed block
    std::uint32_t channel = 0;    // analysed channel, 0-based
    // Spectrum views: the values of the work buffer that the waveform pane
    // shows, fixed with the buffer (never above its size).
    std::int32_t workCount = 0;
    // 1 when the work buffer holds (minimum, maximum) pairs of chunks, 0
    // when it holds raw frames.
    std::int32_t workPairs = 0;
    // Cursor state of the views, window pixels and frames.
    std::int32_t curX = 0;
    std::int32_t curY = 0;
    std::uint32_t CurPos = 0;
    std::int32_t curBin = 0;
    // Spectra: kSfTaskBandSelected when a band is selected; sonagrams: cursor flags.
    std::int32_t selFlags = 0;
    float selLowFreq = 0.0f;   // band edges, Hz
    float selHighFreq = 0.0f;
    float selLowLevel = 0.0f;  // band levels, in the display's level unit
    float selHighLevel = 0.0f;
    float *smoothed = nullptr; // cepstrally smoothed spectrum; buffer like spectrum
    double CepFreq = 0.0;      // cepstral cut-off, Hz (spectrum record only)
};

// Writes the record's block (start and end frame), channel and selection
// flags into task; its other words are left as they are.
inline void sfRecordBlockTask(const SfSpecParams &record, SfTask &task)
{
    // Frames are unsigned 32-bit; the task keeps them in signed words.
    task.start = static_cast<std::int32_t>(record.startFrame);
    task.end = static_cast<std::int32_t>(record.endFrame);
    task.channel = static_cast<std::int32_t>(record.channel);
    task.flags = record.selFlags;
}

// Frees the three buffers when the record owns them and forgets them either way.
inline void sfReleaseSpecBuffers(SfSpecParams &record)
{
    if (record.ownsBuffers == 1) {
        delete[] record.spectrum;
        delete[] record.work;
        delete[] record.smoothed;
    }
    record.spectrum = record.work = record.smoothed = nullptr;
    record.workCount = 0;
    record.workPairs = 0;
}
