// A settings file set aside on any thread is told to the user once, with
// the path of the file kept: after the event loop runs, or when the notice
// ends if the loop did not run again (settings saved while closing).
#include "MessageBox.h"
#include "SetAside.h"
#include "SetAsideNotice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

class SetAsideNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/notice-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_folderFd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(m_folderFd, 0);
        orux::setMessageHandler([this](const QString &text, orux::MessageIcon icon, orux::MessageButtons) {
            m_shown.append(text);
            EXPECT_EQ(icon, orux::MessageIcon::Warning);
            return orux::MessageAnswer::Ok;
        });
    }
    void TearDown() override
    {
        orux::setMessageHandler({});
        ::close(m_folderFd);
        std::filesystem::remove_all(m_folder);
    }

    // Damages and sets aside a settings file on another thread, as a save
    // from a worker does.
    void setAsideOnAnotherThread(const std::string &name)
    {
        std::ofstream(m_folder / name) << "damaged";
        std::thread([&] { EXPECT_TRUE(orux::settings::setAside(m_folderFd, m_folder, name)); }).join();
    }

    int m_argc = 1;
    char m_name[8] = "test";
    char *m_argv[1] = {m_name};
    QCoreApplication m_app{m_argc, m_argv};
    std::filesystem::path m_folder;
    int m_folderFd = -1;
    QStringList m_shown;
};

const QString kTemplate = QStringLiteral("kept as %1");

TEST_F(SetAsideNoticeTest, TellsEachFileOnceWhenTheEventLoopRuns)
{
    orux::SetAsideNotice notice(kTemplate);
    setAsideOnAnotherThread("a.conf");
    setAsideOnAnotherThread("b.conf");
    EXPECT_TRUE(m_shown.isEmpty()) << "no box in the middle of the writer";
    QCoreApplication::processEvents();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_TRUE(m_shown[0].startsWith(kTemplate.arg(QString::fromStdString((m_folder / "a.conf.damaged-").string()))))
        << m_shown[0].toStdString();
    EXPECT_TRUE(m_shown[1].contains(QStringLiteral("b.conf.damaged-")));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown.size(), 2);
}

TEST_F(SetAsideNoticeTest, FilesSetAsideWhileClosingAreToldAtTheEnd)
{
    {
        orux::SetAsideNotice notice(kTemplate);
        setAsideOnAnotherThread("closing.conf");
        EXPECT_TRUE(m_shown.isEmpty());
    }
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_TRUE(m_shown[0].contains(QStringLiteral("closing.conf.damaged-")));

    // Nobody left to tell: the file is still kept, and nothing is shown.
    setAsideOnAnotherThread("later.conf");
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown.size(), 1);
}

} // namespace
