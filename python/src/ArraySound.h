// A numpy array of samples handed to the analyses as if it were a sound
// file: its bytes in an anonymous in-memory file, described by a record.
#pragma once

#include "SfRecord.h"

#include <pybind11/numpy.h>

// Samples of an array as one stored sound: frames x channels (a 1-D array is
// one channel), int8, uint8 (offset binary, as in WAVE), int16, int32 or
// float32 (full scale +-1, as in a float WAVE); float64 is taken as float32.
class ArraySound {
public:
    // Takes the array's layout; throws std::invalid_argument for another
    // dtype, more than 2 dimensions, no frames or a rate below 1 Hz. With
    // the GIL.
    ArraySound(const pybind11::array &samples, double sampleRate);
    ~ArraySound();
    ArraySound(const ArraySound &) = delete;
    ArraySound &operator=(const ArraySound &) = delete;

    // Writes the samples into the in-memory file; throws std::bad_alloc when
    // it cannot be made. Without the GIL (the array is kept alive here).
    void store();
    // The record of the stored samples, valid after store().
    const SfRecord &record() const { return m_rec; }

private:
    pybind11::array m_samples; // C-contiguous
    SfRecord m_rec;
};
