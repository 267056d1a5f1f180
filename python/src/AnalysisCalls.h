// orux.spectrum, orux.sonagram, orux.levels and orux.summary: sfanalyze's
// analyses of a file or an array, with its options as keyword arguments.
// Called with the GIL; each releases it while it reads and computes.
#pragma once

#include "OptionArguments.h"

#include <pybind11/pybind11.h>

// source: a path (str or os.PathLike) or a numpy array of samples (frames
// x channels, see ArraySound.h) with sampleRate, which a path must not have.
pybind11::dict spectrumOf(const pybind11::object &source, const pybind11::object &sampleRate,
                          const OptionValues &options);
pybind11::dict sonagramOf(const pybind11::object &source, const pybind11::object &sampleRate,
                          const OptionValues &options);
pybind11::dict levelsOf(const pybind11::object &source, const pybind11::object &sampleRate,
                        const OptionValues &options);

// The row of `sfanalyze COMMAND path --summary S` as a dict of its columns;
// a file that fails gives its reason in "error" and None elsewhere.
pybind11::dict summaryOf(const std::string &path, const std::string &command, const OptionValues &options);
