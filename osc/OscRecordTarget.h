// Where the raw bytes of every captured buffer go while the monitor records.
// Window thread.
#pragma once

#include <cstddef>

namespace osc {

class OscRecordTarget {
public:
    virtual ~OscRecordTarget() = default;
    // Appends count bytes of interleaved PCM in the capture format.
    virtual void append(const std::byte *bytes, std::size_t count) = 0;
};

} // namespace osc
