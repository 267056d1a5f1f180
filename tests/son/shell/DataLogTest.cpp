// The data log when things go wrong: paths that are no regular file, another
// writer's lock, and appends that fail; the program says so and never hangs.
#include "CCommandTable.h"
#include "CDataLog.h"
#include "CMainFrame.h"
#include "Profile.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"

#include <QAction>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

namespace {

using DataLogShell = ShellFixture;

std::string tempPath(const char *name) { return std::string(std::getenv("TMPDIR")) + "/" + name; }

std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Holds the file size limit of this process at bytes and ignores the signal
// that a write past it raises, so that the write fails instead (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

} // namespace

// A FIFO (with or without a reader), a device or a folder (also a name
// ending in '/') is refused at once.
TEST(DataLog, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    const std::string fifo = tempPath("log.fifo");
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = tempPath("log.d");
    std::filesystem::create_directories(folder);

    CDataLog log;
    for (const std::string &path : {fifo, std::string("/dev/null"), folder, folder + "/", tempPath("missing/")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(log.open(path));
        EXPECT_FALSE(log.isOpen());
        EXPECT_EQ(log.lastError(), CDataLog::Error::NotAFile);
    }
    // With a reader the FIFO would open; it is still no file.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(log.open(fifo));
    EXPECT_EQ(log.lastError(), CDataLog::Error::NotAFile);
    ::close(reader);
}

// A FIFO named in the profile: the program starts and says why the log is closed.
TEST_F(DataLogShell, AFifoInTheProfileDoesNotHangTheStart)
{
    const std::string fifo = tempPath("profile.fifo");
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(orux::settings::writeProfileString("General", "DataLogFile", fifo));
    ASSERT_TRUE(start());
    EXPECT_FALSE(app->dataLog().isOpen());
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "The data log was not opened: \"" + fifo +
                                   "\" is not a regular file. Choose a text file under Options, Analysis, General.");
}

// The sheet's OK with a device as the log's path: refused with the message.
TEST_F(DataLogShell, TheSheetsNewPathIsRefusedWhenItIsNoFile)
{
    hooks.runSheet = [](QWidget *, CSfParam &, const DataLogReopen &reopenDataLog) {
        return reopenDataLog("/dev/null") ? 1 : 0;
    };
    ASSERT_TRUE(start());
    frame().commands().action(son_id::kOptionsAnalysis)->trigger();
    EXPECT_FALSE(app->dataLog().isOpen());
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"The data log was not opened: \"/dev/null\" is not a regular "
                                                     "file. Choose a text file under Options, Analysis, General."});
}

// Every failed append is told in the information text: the log closed by
// another writer's lock, a disk that is full, a file removed underneath.
TEST_F(DataLogShell, AFailedAppendIsToldInTheInformationText)
{
    const std::string path = tempPath("told.txt");
    std::filesystem::remove(path);
    CDataLog other;
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(orux::settings::writeProfileString("General", "DataLogFile", path));
    ASSERT_TRUE(start());
    EXPECT_FALSE(app->dataLog().isOpen()) << "another writer holds it";
    EXPECT_TRUE(shownTexts().empty()) << "a held log is no error to show";
    EXPECT_FALSE(app->dataLog().append("SON\t1\r\n"));
    EXPECT_EQ(frame().infoText(),
              QString("The measurement was NOT written to the data log \"%1\": no data log is open.\r\n")
                  .arg(QString::fromStdString(path)));
    other.close();

    ASSERT_TRUE(app->openDataLog());
    ASSERT_TRUE(app->dataLog().append("SON\t1\r\n"));
    {
        const FileSizeLimit full(std::filesystem::file_size(path) + 4);
        EXPECT_FALSE(app->dataLog().append("FFT\t2\t3\t4\r\n"));
    }
    EXPECT_TRUE(frame().infoText().startsWith(
        QString("The measurement was NOT written to the data log \"%1\": ").arg(QString::fromStdString(path))));
    EXPECT_EQ(fileText(path), "SON\t1\r\n") << "the torn line is taken back";

    std::filesystem::remove(path);
    EXPECT_FALSE(app->dataLog().append("RMS\t5\r\n"));
    EXPECT_TRUE(frame().infoText().endsWith(": the file was removed.\r\n")) << frame().infoText().toStdString();
}

// Where the file system cannot lock, the log still opens; only a lock held
// by another writer refuses it.
TEST(DataLog, OnlyAnotherWritersLockRefusesTheLog)
{
    const std::string path = tempPath("shared.txt");
    std::filesystem::remove(path);
    CDataLog first;
    CDataLog second;
    ASSERT_TRUE(first.open(path));
    EXPECT_FALSE(second.open(path));
    EXPECT_EQ(second.lastError(), CDataLog::Error::HeldByOtherWriter);
    first.close();
    EXPECT_TRUE(second.open(path));
}
