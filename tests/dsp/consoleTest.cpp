// conDie and conGetKey: exit status, keys from a terminal, no blocking
// without one.
#include "OruxDsp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// Preset for key, outside the byte values and SF_KEY codes the tests expect, so an untouched key
// can be told from a delivered one.
constexpr int notSet = -12345;

// Puts fd in place of stdin for the life of the object.
class StdinSwap {
public:
    // The old stdin is duplicated before dup2 closes it. The caller still owns fd and closes it.
    explicit StdinSwap(int fd)
        : m_saved(::dup(STDIN_FILENO))
    {
        ::dup2(fd, STDIN_FILENO);
    }
    ~StdinSwap()
    {
        ::dup2(m_saved, STDIN_FILENO);
        ::close(m_saved);
    }
    StdinSwap(const StdinSwap &) = delete;
    StdinSwap &operator=(const StdinSwap &) = delete;

private:
    int m_saved;
};

// A pseudo-terminal whose slave serves as stdin; the test types into the
// master side.
class PseudoTerminal {
public:
    // The slave's name is usable once grantpt and unlockpt have succeeded, hence the order. A
    // failure at any step leaves m_slave at -1, which ok() reports. O_NOCTTY keeps the terminal
    // from becoming the test process's controlling terminal.
    PseudoTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
    }
    ~PseudoTerminal()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool ok() const { return m_slave >= 0; }
    int slave() const { return m_slave; }
    // Returns void because ASSERT_EQ needs that. A failed assertion leaves this method but not the
    // test that called it.
    void type(const std::string &bytes) const
    {
        ASSERT_EQ(::write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

private:
    int m_master = -1;
    int m_slave = -1;
};

// The terminal driver moves typed bytes to the slave asynchronously, so a
// key may take a moment to become readable; conGetKey itself never waits.
int waitForKey(int *key)
{
    // The limit turns a key that never arrives into a failed expectation instead of a hang;
    // steady_clock is immune to changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (conGetKey(key) == 1)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

} // namespace

TEST(ConDieDeathTest, WritesTheMessageAndExitsWithMinusOne)
{
    // exit keeps the low eight bits of the status, so -1 arrives as 255. The pattern is matched
    // against what the child process wrote to stderr.
    EXPECT_EXIT(conDie("cannot open input"), testing::ExitedWithCode(255), "^cannot open input\n$");
}

TEST(ConGetKey, WithoutATerminalReturnsZeroAndLeavesInputUnread)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    int key = notSet;
    {
        const StdinSwap empty(pipeFds[0]);
        EXPECT_EQ(conGetKey(&key), 0) << "empty pipe";
    }
    // Written after the first check, so that the same pipe is tested first empty and then with a
    // byte ready.
    ASSERT_EQ(::write(pipeFds[1], "q", 1), 1);
    {
        const StdinSwap waiting(pipeFds[0]);
        EXPECT_EQ(conGetKey(&key), 0) << "pipe with data";
    }
    // Reading the byte back shows that conGetKey did not consume it from the pipe.
    char byte = 0;
    EXPECT_EQ(::read(pipeFds[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'q');
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);

    const int null = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(null, 0);
    {
        const StdinSwap devNull(null);
        EXPECT_EQ(conGetKey(&key), 0) << "/dev/null";
    }
    ::close(null);
    EXPECT_EQ(key, notSet);
}

TEST(ConGetKey, ReadsKeysAndEscapeSequencesFromATerminal)
{
    // Declared before swap and so destroyed after it: stdin is put back before the slave and
    // master are closed.
    const PseudoTerminal pty;
    if (!pty.ok())
        GTEST_SKIP() << "no pseudo-terminal available";
    const StdinSwap swap(pty.slave());
    // Taken before the first conGetKey call, as the reference for the mode check at the end.
    termios before {};
    ASSERT_EQ(::tcgetattr(pty.slave(), &before), 0);

    int key = notSet;
    EXPECT_EQ(conGetKey(&key), 0) << "nothing typed yet";
    EXPECT_EQ(key, notSet);

    struct Case {
        const char *what;
        std::string typed;
        int key;
    };
    // The byte 0xe9 must come back as 233, not as a sign-extended -23. An unknown sequence and a
    // lone escape both give 27, the escape character itself.
    const Case cases[] = {
        {"letter", "a", 'a'},
        {"byte above 127", "\xe9", 0xe9},
        {"up", "\x1b[A", SF_KEY_UP},
        {"down in application mode", "\x1bOB", SF_KEY_DOWN},
        {"right", "\x1b[C", SF_KEY_RIGHT},
        {"left", "\x1b[D", SF_KEY_LEFT},
        {"ctrl+up drops the modifier", "\x1b[1;5A", SF_KEY_UP},
        {"home", "\x1b[H", SF_KEY_HOME},
        {"end as ~ sequence", "\x1b[4~", SF_KEY_END},
        {"page up", "\x1b[5~", SF_KEY_PAGE_UP},
        {"page down", "\x1b[6~", SF_KEY_PAGE_DOWN},
        {"insert", "\x1b[2~", SF_KEY_INSERT},
        {"delete", "\x1b[3~", SF_KEY_DELETE},
        {"unknown sequence", "\x1b[99~", 27},
        {"lone escape", "\x1b", 27},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        pty.type(c.typed);
        key = notSet;
        EXPECT_EQ(waitForKey(&key), 1);
        EXPECT_EQ(key, c.key);
        // Fails if part of the sequence was left behind, for example the ~ of "\x1b[99~", which
        // would show up as a key of its own.
        EXPECT_EQ(conGetKey(&key), 0) << "the whole sequence was one key";
    }

    // Two keys in one write: the parser has to stop at the B that ends the sequence and leave the
    // x.
    pty.type("\x1b[Bx");
    EXPECT_EQ(waitForKey(&key), 1);
    EXPECT_EQ(key, SF_KEY_DOWN);
    EXPECT_EQ(waitForKey(&key), 1) << "a key after a sequence stays for the next call";
    EXPECT_EQ(key, 'x');

    termios after {};
    ASSERT_EQ(::tcgetattr(pty.slave(), &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << "the terminal's mode is restored";
    EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
}
