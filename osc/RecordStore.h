// The monitor's recording store: a file of its own in the user's state
// folder that every captured buffer is appended to while recording, with a
// sidecar file naming its sample format and its gap marks, so that a take
// left behind by a run that ended abruptly (kill, crash, logout) can still
// be saved exactly at the next start. A store holds a lock on its file while
// it lives; the files go with it unless keep() was called. Window thread
// only; no Qt.
#pragma once

#include "osc/WavFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace osc {

enum class StoreAppend { Stored, Full, Failed };

// $XDG_STATE_HOME/Orux, or ~/.local/state/Orux: kept across logouts, unlike
// a temporary folder.
std::string recordingFolder();

// The stores in folder that no living run holds: paths of takes to offer.
// Empty ones are deleted on the way, as nothing of them could be lost.
std::vector<std::string> leftoverStores(const std::string &folder);

class RecordStore {
public:
    struct Adopt {};
    // Creates a new store in folder (made when missing).
    explicit RecordStore(const std::string &folder = recordingFolder());
    // Takes over the store at path that an earlier run left behind.
    RecordStore(Adopt, const std::string &path);
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // False when the file could not be created or taken over; error() then says why.
    bool exists() const { return m_fd >= 0; }
    const std::string &error() const { return m_error; }
    const std::string &path() const { return m_path; }
    std::uint64_t size() const { return m_size; }
    // The format of the bytes held; all zero until setFormat().
    const WavFormat &format() const { return m_format; }
    const std::vector<GapMark> &gaps() const { return m_gaps; }

    // Names the format of what is appended from now on. False (error() says
    // why) when the sidecar cannot be written, or when the store holds bytes
    // of another format.
    bool setFormat(const WavFormat &format);
    // Appends count bytes in frames of frameBytes while the store stays within
    // limit bytes (a whole number of frames). Full: only the frames below the
    // limit were taken. Failed: nothing was taken (error() says why).
    StoreAppend append(const std::byte *bytes, std::size_t count, int frameBytes, std::uint64_t limit);
    // Notes that frames of silence were appended for lost frames, starting at
    // frame (a mark that ends there grows instead); false (error() says why)
    // when the sidecar cannot be written.
    bool markGap(const GapMark &gap);
    // Reads count bytes at offset; false on a short read.
    bool read(std::uint64_t offset, std::byte *out, std::size_t count) const;
    // The next stretch [first, second) at or after offset that the disk
    // holds, within size(); first == size() when only holes are left. A file
    // system that cannot tell holes answers all the rest.
    std::pair<std::uint64_t, std::uint64_t> dataStretch(std::uint64_t offset) const;
    // Empties the store and forgets its marks.
    void rewind();
    // The files stay when the store goes, for the next start to offer.
    void keep() { m_keep = true; }

private:
    bool writeSidecar();

    int m_fd = -1;
    std::string m_path;
    std::string m_error;
    std::uint64_t m_size = 0;
    WavFormat m_format;
    std::vector<GapMark> m_gaps;
    bool m_keep = false;
};

} // namespace osc
