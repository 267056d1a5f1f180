// The monitor's recording store: a file of its own in the temporary folder
// that every captured buffer is appended to while recording. It lives as long
// as the view and is deleted with it. Window thread only; no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace osc {

enum class StoreAppend { Stored, Full, Failed };

class RecordStore {
public:
    // Creates the file in $TMPDIR (or /tmp).
    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // False when the file could not be created; error() then says why.
    bool exists() const { return m_fd >= 0; }
    const std::string &error() const { return m_error; }
    std::uint64_t size() const { return m_size; }

    // Appends count bytes in frames of frameBytes while the store stays within
    // limit bytes (a whole number of frames). Full: only the frames below the
    // limit were taken. Failed: nothing was taken (error() says why).
    StoreAppend append(const std::byte *bytes, std::size_t count, int frameBytes, std::uint64_t limit);
    // Reads count bytes at offset; false on a short read.
    bool read(std::uint64_t offset, std::byte *out, std::size_t count) const;
    // Empties the store.
    void rewind();

private:
    int m_fd = -1;
    std::string m_path;
    std::string m_error;
    std::uint64_t m_size = 0;
};

} // namespace osc
