// Magnitude and dB power spectra of real blocks.
#ifndef ORUX_TOOLKIT_SPECTRUM_ENGINE_H
#define ORUX_TOOLKIT_SPECTRUM_ENGINE_H

// In place: data[0..n/2) becomes the spectrum of the block data[0..n) (data
// caller-owned, n + 2 floats). db == 1 gives 10 log10 |X[k]|^2 (minus infinity
// for a bin of zero power), any other value |X[k]|; not normalised by n or the
// window; bin k lies at k sr/n Hz and the Nyquist bin is dropped. n is a power
// of two; other lengths leave data unchanged. Up to 32768 points the real
// transform cfast is used; above, one scratch array of n floats is allocated
// for sfFft, and if that fails data stays as it was. Any thread.
void sfSpectrum(float *data, int n, int db);

// The monitor's variant: identical up to 32768 points; above, it uses the
// library's fft and leaves 0 in a dB bin whose power is not positive.
void sfSpectrumLib(float *data, int n, int db);

#endif
