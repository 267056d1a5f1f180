// The project-tree item of an opened sound file: owns the sound record, the
// open descriptor and the overview envelopes, lets the user choose a file,
// identifies its format (asking for the format of raw files) and prepares
// the overview. UI thread only; the views, the player and the head bar read
// the record.
#pragma once

#include "CSfBase.h"
#include "DecodedOpen.h"
#include "FileMetadata.h"
#include "OverviewEnvelopes.h"
#include "SfFileDialogs.h"
#include "SfRecord.h"

#include <functional>
#include <memory>

class CSfHead : public CSfBase {
public:
    // dialogs answers the chooser and the raw-format dialog; null gives the
    // Qt dialogs. The record starts with fd -1, no overview and the head bar
    // showing the waveform.
    explicit CSfHead(std::shared_ptr<SfFileDialogs> dialogs = nullptr);
    // Closes the file; frees the overview and the record.
    ~CSfHead() override;

    CSfHead *GetHead() override { return this; }
    // Writes the file's start, end, channel, left and right, and flags 0.
    void GetTask(SfTask &task) const override;
    int GetType() const override { return Head; }
    // Binds the item to the head bar that shows it.
    void bindHeadBar(QWidget *headBar) { setWindow(headBar); }

    SfRecord &record() { return *m_record; }
    const SfRecord &record() const { return *m_record; }
    // What the open file carries besides its samples; empty before a file
    // is recognised and for a raw file.
    const FileMetadata &metadata() const { return m_metadata; }

    // fd -1, ofs 0, sr 44100, nch 2, bps 2, bpf 4, fmt 0.
    void applyDefaults();

    // Puts path (in the file system's encoding at most 259 bytes) into the record's name; false and
    // no change when it is longer.
    bool setFileName(const QString &path);

    // The sound-file chooser with the folder and filter kept in the settings
    // key "Software\Orux\OruxSon". On OK the path is in the record's name
    // and true is returned; false on Cancel, when the key cannot be opened
    // or when the path is too long (after a message).
    bool chooseFile();

    // Opens the record's name read-only and identifies it: WAVE, AU, AIFF,
    // else, for a file that says it holds compressed or companded samples,
    // its decoded copy (made on first open, with a progress dialog when
    // there is a GUI; Cancel ends the open quietly), else the raw-format
    // dialog. Shows the readers' messages. False when the
    // file cannot be opened or read, or the dialog was cancelled (the file
    // is then closed). A path that is not a regular file (a folder, a pipe,
    // a device), cannot be opened or gives no sample frames is refused with
    // a message naming it and the reason, before any dialog where it can be.
    bool openFile();

    // Fills the overview (nch * 4W floats, W the screen width) from the
    // cache beside the file when it matches, else computes both envelopes
    // under the wait cursor and stores them in the cache (not on a read-only
    // medium, and not when an envelope could not be made).
    // Then clears the file's task region. False when the buffer cannot be
    // allocated. The overload takes W itself (1 to 65536).
    bool prepareOverview();
    bool prepareOverview(int screenWidth);

    // The W of the prepared overview; 0 before.
    int overviewWidth() const { return m_overviewWidth; }

    // Closes the descriptor if it is open.
    void closeFile();

    // Where the overview's progress texts go (the project bar's information
    // text); none by default.
    void setProgressText(SfProgressText show) { m_progress = std::move(show); }

    // Where decoded copies go (default: DecodeCache::defaultFolder(), limited
    // to son_decode::kCacheLimitBytes).
    void setDecodeCache(const DecodeCache &cache) { m_decodeCache = cache; }
    // True when the open file was read through a decoded copy.
    bool isDecodedCopy() const { return m_decodedCopy; }

    // Replaces the test for a read-only medium (tests stand in a CD-ROM).
    void setReadOnlyMediumTest(std::function<bool(const char *path)> test) { m_readOnlyMedium = std::move(test); }

private:
    // Shows "Cannot open NAME: reason" with the error icon and closes the
    // file; false.
    bool refuse(const char *reason);
    bool computeOverview(float *values, int points);

    std::shared_ptr<SfFileDialogs> m_dialogs;
    std::unique_ptr<SfRecord> m_record;
    std::unique_ptr<float[]> m_overview;
    FileMetadata m_metadata;
    int m_overviewWidth = 0;
    SfProgressText m_progress;
    std::function<bool(const char *path)> m_readOnlyMedium;
    DecodeCache m_decodeCache;
    bool m_decodedCopy = false;
};
