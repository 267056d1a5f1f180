// Computes a sonagram on a worker thread while the UI thread shows its
// progress: the window's events other than the user's keep running (so it
// repaints, yet cannot be closed underneath), and the progress text goes to
// report every few columns. UI thread only.
#pragma once

#include "SonagramComputation.h"

#include <functional>
#include <string>

// Runs sfComputeSonagram(source, region, params, width) and returns its
// result; report gets "SON %.2f Proz." at every multiple of 16 columns
// reached.
SfSonagram runSonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region, const SfSpecParams &params,
                       int width, const std::function<void(const std::string &)> &report);
