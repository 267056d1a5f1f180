/*
 * Takes a sound file from the choice of its name to an open descriptor with a known sample layout,
 * and then to an overview of its envelopes. All steps share one record: choosing sets the name,
 * opening fills in the descriptor and format, and prepareOverview needs both. Opening tries format
 * detection first and asks the user for a raw format when no reader claims the file. The overview
 * comes from a cache when it can, otherwise it is computed from the samples and stored.
 */
#include "CSfHead.h"

#include "CKVRegistry.h"
#include "FormatDetection.h"
#include "HeaderFields.h"
#include "MessageBox.h"
#include "OverviewCache.h"
#include "QtFileDialogs.h"
#include "ReadOnlyMedium.h"
#include "RegularFileOpen.h"
#include "SoundFileTexts.h"
#include "resources/son/OpenFailureTexts.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cstring>
#include <new>
#include <sys/stat.h>

namespace {

// Screen width used when no screen is known (no GUI application), and the
// widest screen an overview is made for.
constexpr int kFallbackScreenWidth = 1280;
constexpr int kMaxScreenWidth = 1 << 16;

// The wait cursor while it exists, when there is a GUI to show it.
class WaitCursor {
public:
    // The cast gives null for a console application or none at all, where setting a cursor is not
    // possible.
    WaitCursor() : m_shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    // Override cursors form a stack, so a copy would restore one more than was set.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    // Remembered so that the destructor undoes exactly what the constructor did.
    bool m_shown;
};

int screenWidth()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return screen->size().width();
    }
    return kFallbackScreenWidth;
}

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

// A null dialogs gets the Qt dialogs, so m_dialogs can be used without a check.
CSfHead::CSfHead(std::shared_ptr<SfFileDialogs> dialogs)
    : m_dialogs(dialogs ? std::move(dialogs) : std::make_shared<QtFileDialogs>()),
      m_record(std::make_unique<SfRecord>()), m_readOnlyMedium(isReadOnlyMedium)
{
}

CSfHead::~CSfHead() { closeFile(); }

// Copies the range, channel and levels but hands out flags as 0, whatever the record's own flags
// are.
void CSfHead::GetTask(SfTask &task) const
{
    const SfTask &own = m_record->task;
    task.start = own.start;
    task.end = own.end;
    task.channel = own.channel;
    task.left = own.left;
    task.right = own.right;
    task.flags = 0;
}

// Describes 16-bit stereo at 44100 Hz; bpf must equal nch * bps, here 2 * 2 = 4. The descriptor is
// set to -1 without being closed, so an open file must be closed before this.
void CSfHead::applyDefaults()
{
    SfRecord &rec = *m_record;
    rec.fd = -1;
    rec.ofs = 0;
    rec.sr = 44100;
    rec.nch = 2;
    rec.bps = 2;
    rec.bpf = 4;
    rec.fmt = 0;
}

bool CSfHead::setFileName(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    // Compared in encoded bytes, not characters. A length equal to the buffer is refused too,
    // since the closing zero needs a place; the old name then stays.
    if (bytes.size() >= qsizetype{sizeof m_record->name})
        return false;
    std::memcpy(m_record->name, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return true;
}

bool CSfHead::chooseFile()
{
    using namespace soundfile_text;
    CKVRegistry key;
    if (!key.OpenCreate(orux::settings::Hive::CurrentUser, kChooserKey))
        return false;
    QString initialDir;
    if (!key.GetStringValue(initialDir, kInitialDirValue))
        initialDir = text(kDefaultInitialDir);
    uint32_t filterIndex = 0;
    key.GetDWORDValue(&filterIndex, kFilterIndexValue);

    const std::optional<SoundFileChoice> choice = m_dialogs->chooseSoundFile(initialDir, int(filterIndex));
    if (!choice)
        return false;
    // Done before the settings are written, so a path that is too long leaves the remembered
    // folder and filter alone.
    if (!setFileName(choice->path)) {
        orux::messageBox(text(kPathTooLong), orux::MessageIcon::Error);
        return false;
    }
    // Keeps the closing slash: /music/a.wav gives /music/. A path without a slash gives an empty
    // text.
    const QString chosenDir = choice->path.left(choice->path.lastIndexOf(u'/') + 1);
    if (chosenDir.toUtf8() != initialDir.toUtf8())
        key.SetStringValue(chosenDir, kInitialDirValue);
    if (uint32_t(choice->filterIndex) != filterIndex)
        key.SetDWORDValue(uint32_t(choice->filterIndex), kFilterIndexValue);
    return true;
}

bool CSfHead::openFile()
{
    using son_open_failure::kNoSampleFrames;
    SfRecord &rec = *m_record;
    // The previous file goes first, since the record has room for one descriptor.
    closeFile();
    rec.fmt = 0;
    const SfOpenedFile opened = sfOpenRegularFile(rec.name);
    if (opened.fd < 0)
        return refuse(opened.reason.c_str());
    rec.fd = opened.fd;
    // An empty file holds no frames in any format, so the raw dialog would only ask in vain.
    if (fileSize(rec.fd) == 0)
        return refuse(kNoSampleFrames);

    const SfDetection detection = detectFormat(rec);
    for (size_t k = 0; k < detection.messages.size(); ++k) {
        // Of a refused file's messages, the last is the reason for the refusal and is shown as an
        // error; those before it are warnings.
        const bool fatal = detection.outcome == SfRecognition::Refused && k + 1 == detection.messages.size();
        orux::messageBox(text(detection.messages[k]), fatal ? orux::MessageIcon::Error : orux::MessageIcon::Warning);
    }
    if (detection.outcome == SfRecognition::Recognised)
        return rec.len > 0 || refuse(kNoSampleFrames);
    if (detection.outcome == SfRecognition::Refused)
        return false;
    if (rec.bps > 3) {
        orux::messageBox(text(soundfile_text::kDataFormatNotSupported), orux::MessageIcon::Error);
        return false;
    }

    // The dialog starts from what the record holds now, including values a reader wrote before it
    // declined the file, such as the rate and channels of an AU header.
    RawFormat format = rawFormatOf(rec);
    if (!m_dialogs->editRawFormat(QFile::decodeName(rec.name), format)) {
        closeFile();
        return false;
    }
    applyRawFormat(rec, format, fileSize(rec.fd));
    // The length is known only after the chosen layout has been applied, so files without a whole
    // frame are caught here.
    return rec.len > 0 || refuse(kNoSampleFrames);
}

// Returns false in every case, so that callers can end with a condition or this call. The name is
// decoded from its file-system bytes only for display.
bool CSfHead::refuse(const char *reason)
{
    const std::string message = sfCannotOpenMessage(m_record->name, reason);
    orux::messageBox(QFile::decodeName(QByteArray::fromStdString(message)), orux::MessageIcon::Error);
    closeFile();
    return false;
}

bool CSfHead::prepareOverview() { return prepareOverview(screenWidth()); }

bool CSfHead::prepareOverview(int width)
{
    SfRecord &rec = *m_record;
    // The upper bound on the width also keeps the buffer size and the point count 2 * width within
    // range.
    if (width < 1 || width > kMaxScreenWidth || rec.nch < 1)
        return false;
    // Each channel has 2 * width values for the wave and as many for the RMS envelope. At width
    // 1280 that is 5120 values, or 10240 for stereo.
    const int64_t perChannel = 4 * int64_t{width};
    // The closing parentheses set the buffer to zero, which computeOverview relies on for a half
    // that cannot be made. A failed allocation gives null instead of an exception.
    std::unique_ptr<float[]> values(new (std::nothrow) float[perChannel * rec.nch]());
    if (!values)
        return false;

    struct stat status {};
    // Without the modification time a cached overview cannot be matched to the file, so the cache
    // is then neither read nor written.
    const bool known = sfstat(rec.fd, &status) == 0;
    const OverviewCacheKey key{static_cast<int32_t>(status.st_mtime), static_cast<int32_t>(perChannel),
                               static_cast<int32_t>(rec.ofs), // the cache keeps the offset's low 32 bits
                               rec.fmt};
    const QString cacheName = overviewCacheName(QFile::decodeName(rec.name));
    const std::optional<int32_t> method =
        known ? loadOverviewCache(cacheName, key, rec.nch, values.get()) : std::nullopt;
    rec.headMethod = method.value_or(kHeadMethodWave);
    if (!method) {
        WaitCursor wait;
        const bool complete = computeOverview(values.get(), 2 * width);
        // Only a complete overview is stored; a partial one would otherwise be loaded next time as
        // if it were finished.
        if (complete && known && !m_readOnlyMedium(rec.name))
            storeOverviewCache(cacheName, key, rec.nch, values.get());
    }

    // Reached only when the new buffer is ready, so an earlier failure keeps the old overview. The
    // record holds a plain pointer into m_overview and must be updated together with it.
    m_overview = std::move(values);
    m_overviewWidth = width;
    rec.overview = m_overview.get();
    rec.task = SfTask{};
    return true;
}

// Both halves of the buffer; a half whose envelope cannot be made stays 0.
bool CSfHead::computeOverview(float *values, int points)
{
    const SfRecord &rec = *m_record;
    const EnvelopeOutcome wave = computeWaveEnvelope(rec, points, values, m_progress);
    if (wave == EnvelopeOutcome::Unsupported)
        orux::messageBox(text(soundfile_text::kOverviewFormatNotSupported), orux::MessageIcon::Warning);
    // The RMS half starts after the wave values of all channels: for stereo and 2560 points, at
    // index 5120. It is attempted even when the wave half failed.
    const EnvelopeOutcome rms = computeRmsEnvelope(rec, points, values + int64_t{rec.nch} * points, m_progress);
    if (rms == EnvelopeOutcome::Unsupported)
        orux::messageBox(text(soundfile_text::kOverviewFormatNotSupported), orux::MessageIcon::Warning);
    return wave == EnvelopeOutcome::Done && rms == EnvelopeOutcome::Done;
}

void CSfHead::closeFile()
{
    // The descriptor is set to -1 after closing, so repeated calls, including the destructor's, do
    // not close it twice.
    if (m_record->fd != -1) {
        sfclose(m_record->fd);
        m_record->fd = -1;
    }
}
