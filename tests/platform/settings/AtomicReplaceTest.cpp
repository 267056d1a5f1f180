// Every write replaces a settings file whole: failures, crashes and
// concurrent writers never leave a half-written or stale file behind.
#include "ConfigHome.h"
#include "SettingsKey.h"

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace orux::settings;

namespace {

// The first three names of the key joined with dots; deeper keys would be sections inside the same
// file.
constexpr char kFileName[] = "Software.Orux.Sigtone.conf";

// Each call opens a separate key object, so writers in different threads or processes share only
// the file.
std::unique_ptr<SettingsKey> sigtoneKey()
{
    return SettingsKey::open(Hive::CurrentUser, "Software\\Orux\\Sigtone", Access::ReadWrite,
                             SettingsKey::Disposition::CreateIfMissing);
}

} // namespace

// Adds a check of the whole folder to the temporary config home.
class AtomicReplace : public ConfigHome {
protected:
    // Every settings file in the folder is whole; anything else is a
    // leftover temporary file.
    void expectOnlyCompleteFiles()
    {
        // A writer killed before it replaced the file may leave a temporary one behind, so these
        // are passed over. Any other file must have both the header and the end marker, since a
        // truncated one would lack the latter.
        for (const std::string &name : entries(userFolder())) {
            if (name.starts_with(".tmp-"))
                continue;
            const std::string text = readFile(userFolder() / name);
            EXPECT_TRUE(text.starts_with("# Orux settings 1\n") && text.ends_with("\n# end\n")) << name << ":\n" << text;
        }
    }
};

TEST_F(AtomicReplace, AFailedWriteLeavesThePreviousFileAsItWas)
{
    const auto key = sigtoneKey();
    ASSERT_TRUE(key->setValue("Sr", std::uint32_t{5}));
    const std::string before = readFile(userFolder() / kFileName);

    // Files may not grow past 4 KiB for a moment: the write runs out of room
    // like on a full disk.
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that setValue can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 64 KiB of text can't fit in 4 KiB. The result is kept in a variable so that the limit and
    // the handler are restored before anything is checked.
    const bool written = key->setValue("Big", std::string(1 << 16, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(userFolder() / kFileName), before);
    // The failed write must also remove its own temporary file.
    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{kFileName});
    EXPECT_EQ(key->value("Sr"), SettingsValue(std::uint32_t{5}));
}

TEST_F(AtomicReplace, LeftoverTemporaryFilesNeverCountAndGoAtTheNextWrite)
{
    const auto key = sigtoneKey();
    ASSERT_TRUE(key->setValue("Sr", std::uint32_t{5}));
    // This leftover holds a different value, 9, and has no end marker; reading it by mistake would
    // show up as a wrong Sr.
    writeFile(userFolder() / ".tmp-99999-0", "# Orux settings 1\n[Software\\Orux\\Sigtone]\nSr=int:9");
    writeFile(userFolder() / ".tmp-99999-1", "");

    EXPECT_EQ(key->value("Sr"), SettingsValue(std::uint32_t{5}));
    // A write of an unrelated value is enough to clear both leftovers, and it keeps Sr.
    ASSERT_TRUE(key->setValue("Nch", std::uint32_t{2}));
    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{kFileName});
    EXPECT_EQ(key->value("Sr"), SettingsValue(std::uint32_t{5}));
}

TEST_F(AtomicReplace, AWriterKilledAnywhereLeavesACompleteFile)
{
    // The fixed seed repeats the same delays in each run, though where the writer is stopped still
    // depends on scheduling.
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(ready[0]);
            const auto key = sigtoneKey();
            // The child never leaves this loop normally; it is killed, or ends with _exit, which
            // skips the test's teardown and so leaves the parent's folder alone. The padding
            // varies from 20000 to 20012 bytes, so successive files differ in length.
            for (std::uint32_t i = 0;; ++i) {
                key->setValue("Counter", i);
                key->setValue("Padding", std::string(20000 + i % 13, 'p'));
                // The byte is sent after the first round of writes, so the parent kills only a
                // writer whose Counter has already been stored.
                if (i == 0 && ::write(ready[1], "x", 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // and fails the test instead of blocking.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ::kill(writer, SIGKILL);
        // Waiting for the child to end ensures that it can't change the folder during the checks.
        int status = 0;
        ::waitpid(writer, &status, 0);

        expectOnlyCompleteFiles();
        // OpenExisting makes a lost file a failure here; creating the key would hide it.
        const auto key = SettingsKey::open(Hive::CurrentUser, "Software\\Orux\\Sigtone", Access::Read,
                                           SettingsKey::Disposition::OpenExisting);
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->value("Counter").has_value()) << "round " << round;
    }
    // A new write succeeds after the killed writers and clears whatever temporary files they left.
    ASSERT_TRUE(sigtoneKey()->setValue("Sr", std::uint32_t{5}));
    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{kFileName});
}

TEST_F(AtomicReplace, ConcurrentWritersLoseNoValue)
{
    constexpr int kValuesEach = 40;
    // Each write replaces the whole file. If a writer replaced it from a copy read before the
    // other's latest write, that value would vanish, so reading and replacing must happen as one
    // step between writers.
    const auto write = [](char prefix) {
        const auto key = sigtoneKey();
        for (int i = 0; i < kValuesEach; ++i)
            EXPECT_TRUE(key->setValue(prefix + std::to_string(i), static_cast<std::uint32_t>(i)));
    };
    std::thread first(write, 'a');
    std::thread second(write, 'b');
    first.join();
    second.join();

    // All 80 values, a0 to a39 and b0 to b39, must be in the file at the end.
    const auto key = sigtoneKey();
    for (int i = 0; i < kValuesEach; ++i) {
        EXPECT_EQ(key->value("a" + std::to_string(i)), SettingsValue(static_cast<std::uint32_t>(i)));
        EXPECT_EQ(key->value("b" + std::to_string(i)), SettingsValue(static_cast<std::uint32_t>(i)));
    }
}
