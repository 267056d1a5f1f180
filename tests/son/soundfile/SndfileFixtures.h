// Compressed and companded sound files written at test time by libsndfile,
// and libsndfile's own decode of them, as the references of the decode
// cache's tests.
#pragma once

#include <string>
#include <vector>

// A seeded two-tone signal with noise, frames × channels interleaved, within
// +-0.9 of full scale.
std::vector<double> testSignal(int frames, int channels, unsigned seed);

// Writes signal (interleaved, +-1 full scale) to tempPath(name) as format
// (SF_FORMAT_* major | subtype); the path, or "" when libsndfile cannot
// write that format here.
std::string writeSndfile(const std::string &name, int format, int rate, int channels,
                         const std::vector<double> &signal);

// libsndfile's own decode of path, interleaved and normalised to +-1.
std::vector<float> sndfileDecode(const std::string &path);
