// Texts, formats and numbers of the spectrum window: the spectrum pane's
// progress, status and information texts, its printed page and data-log
// line, and the waveform pane's info texts.
#pragma once

namespace son_fft {

// Progress of an averaged spectrum, in per cent; shown every kProgressFrames frames.
inline constexpr const char *kProgress = "FFT %d Proz.";
inline constexpr int kProgressFrames = 15;
// How often the window looks at a running computation, ms.
inline constexpr int kProgressPollMs = 50;
// Shown instead of the progress when Esc stopped the computation.
inline constexpr const char *kCancelled = "FFT cancelled";

// Status text: the file name (its last kNameLength characters), the start
// time, then cursor bin, frequency, level and note name.
inline constexpr int kNameLength = 25;
inline constexpr const char *kStatusStart = "\r\nFFT: %s\r\n";
inline constexpr const char *kStatusCursorDb = "[%04d] %gHz, %gdB, %s";
inline constexpr const char *kStatusCursorLinear = "[%04d] %gHz, %g, %s";

// Information box after the file and region lines of the head's box.
inline constexpr const char *kInfoParams = "\n\nLfft:\t%d\nLWdw:\t%d\nShift:\t%d\nIWin: \t%d\nFl:\t%d\nRa:\t%d\nFMin:\t%f"
                                           "\nFMax:\t%f\ndBmin:\t%g\ndBmax:\t%g\ndFreq:\t%g";

// Axes: frequency unit and level label format; printed title and level label.
inline constexpr const char *kFrequencyUnit = "Hz";
inline constexpr const char *kLevelFormat = "%g";
inline constexpr const char *kPrintTitleFrame = "FFT: %s Ch%d %s lfft=%d";
inline constexpr const char *kPrintTitleSpan = "FFT: %s Ch%d %s_%s lfft=%d";
inline constexpr const char *kPrintLevelLabel = "Magnitude in dB";
// The curves' pen on paper is resolution / kPrintPenDivisor + 1 pixels wide.
inline constexpr int kPrintPenDivisor = 300;

// The harmonic comb's ticks reach this far above and below the cursor's y;
// Up and Down move the comb by kCombStep pixels.
inline constexpr int kCombTick = 10;
inline constexpr int kCombStep = 2;

// Data-log line: file, channel, start, end, Lfft, IWin, frequency, level;
// the numbers with a decimal comma and kLogDecimals decimals.
inline constexpr const char *kLogLine = "FFT\t%s\t%d\t%s\t%s\t%d\t%d\t%s\t%s\r\n";
inline constexpr int kLogDecimals = 3;

// The waveform pane's info texts, after the shortened file name.
inline constexpr const char *kWaveClick = "\r\nWAV[%04d] at %gs\r\n%gp";
inline constexpr const char *kWaveAverage = "\r\nWAV %s";
inline constexpr const char *kWaveF0 = "\r\nWAV\r\nZeroCrossF0=%gHz, %s\r\n";
inline constexpr const char *kWavePeriod = "\r\nWAV[%04d] %s\r\n[%08x] %gp\r\n[%d-%d=%d]\r\n%gs-%gs=%gHz, %s";
// The waveform pane names notes after A = kWaveReference Hz in notation kWaveNotation.
inline constexpr double kWaveReference = 440.0;
inline constexpr int kWaveNotation = 1;

} // namespace son_fft
