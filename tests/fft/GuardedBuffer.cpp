/*
 * Surrounds a zeroed array with guard values and later checks them from both ends inwards.
 */
#include "GuardedBuffer.h"

#include <algorithm>
#include <cstring>

namespace {

// A value no transform produces from the test data by accident.
constexpr float guardValue = -1234.5678f;

bool isGuard(float x)
{
    // Comparing bits accepts only the exact guard value, with no tolerance and no special rules
    // for NaN.
    return std::memcmp(&x, &guardValue, sizeof x) == 0;
}

} // namespace

GuardedBuffer::GuardedBuffer(std::size_t size) : m_values(size + 2 * guardCount, guardValue)
{
    std::fill(m_values.begin() + guardCount, m_values.end() - guardCount, 0.0f);
}

bool GuardedBuffer::guardsIntact() const
{
    for (std::size_t i = 0; i < guardCount; ++i)
        if (!isGuard(m_values[i]) || !isGuard(m_values[m_values.size() - 1 - i]))
            return false;
    return true;
}
