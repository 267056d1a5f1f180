// The timed loop shared by the overview benchmarks: both envelopes of a
// record for a screen of screenWidth pixels, as prepareOverview computes
// them without a cache, reported per byte of sound data.
#pragma once

#include "SfRecord.h"

#include <benchmark/benchmark.h>

#include <cstdint>

void timeEnvelopes(benchmark::State &state, const SfRecord &rec, int64_t dataBytes, int screenWidth);
