// Settings as the computations can use them. The parameter sheet checks what
// it stores, but a hand-edited profile or a derived band can hand over values
// that would divide by zero or leave nothing to show; each is moved to the
// nearest value that works, so every record gives a defined picture.
#pragma once

#include "SfSpecParams.h"

// FFT lengths the sheet offers: 2^4 .. 2^20.
inline constexpr int kSfSmallestLfft = 16;
inline constexpr int kSfLargestLfft = 1 << 20;

// The power of two nearest to n within kSfSmallestLfft .. kSfLargestLfft;
// halfway between two powers the larger one.
int sfUsableLfft(int n);

// Lfft a usable power of two; Lwdw within 1 .. Lfft (a value below 1 means
// the whole Lfft); Range at least 1 dB; Fmax at most sr / 2. Any thread.
SfSpecParams sfUsableCommonParams(SfSpecParams p, int sr);

// A sonagram's settings: the common rules, Fmin 0 and Fmax at least one bin
// (sr / Lfft), so the image has a row.
SfSpecParams sfUsableSonagramParams(const SfSpecParams &p, int sr);

// A spectrum's settings: the common rules and a Shift of at least one frame
// (0 or less means Lfft, frames side by side as by default).
SfSpecParams sfUsableSpectrumParams(const SfSpecParams &p, int sr);
