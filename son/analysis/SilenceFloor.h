// Levels as they leave the analysis: never below the silence level
// son_analysis::kSilenceDb. A bin of zero power or a frame of zeros has no
// finite dB value, and minus infinity would turn averages, plots, status
// texts, log lines and tables into -inf or NaN. No Qt; any thread.
#pragma once

// db, or the silence level when db lies below it (minus infinity for a bin
// of zero power) or is not a number. dB.
float sfAtLeastSilence(float db);

// True for a finite level above the silence level: a bin or column with
// energy. Minus infinity, NaN and the silence level itself are silence.
bool sfHasEnergy(float db);

// v[k] = sfAtLeastSilence(v[k]) for k = 0 .. n - 1; v caller-owned.
void sfFloorDecibels(float *v, int n);

// Level of the n floats x[0..n) (n >= 1): 10 log10 of their mean square in
// dB (sample value 1 is 0 dB), at least the silence level, so a block of
// zeros reads the silence level, below every block with energy.
double sfRmsLevelDb(const float *x, int n);
