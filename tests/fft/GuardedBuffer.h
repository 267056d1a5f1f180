// A float array with guard values on both sides, to catch writes outside
// the part a function was given.
#ifndef ORUX_TESTS_FFT_GUARDEDBUFFER_H
#define ORUX_TESTS_FFT_GUARDEDBUFFER_H

#include <cstddef>
#include <vector>

class GuardedBuffer {
public:
    explicit GuardedBuffer(std::size_t size);

    float *data() { return m_values.data() + guardCount; }
    std::size_t size() const { return m_values.size() - 2 * guardCount; }
    // True while every guard still holds its original bits.
    bool guardsIntact() const;

private:
    static constexpr std::size_t guardCount = 16;
    std::vector<float> m_values;
};

#endif
