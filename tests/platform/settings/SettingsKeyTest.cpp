// The store as programs use it: keys and values in files below
// XDG_CONFIG_HOME, case-insensitive, surviving damage without crashing.
#include "ComputerName.h"
#include "ConfigHome.h"
#include "SetAside.h"
#include "SettingsKey.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace orux::settings;

namespace {

using Disposition = SettingsKey::Disposition;

// Opens for writing and makes the key if need be. The result is null for a path without any name,
// so tests that go on to use the key check it first or rely on a path known to be good.
std::unique_ptr<SettingsKey> create(std::string_view path, Hive hive = Hive::CurrentUser)
{
    return SettingsKey::open(hive, path, Access::ReadWrite, Disposition::CreateIfMissing);
}

// Never creates anything, so a null result doubles as the test for a key that is not there. The
// key is read-only and refuses changes.
std::unique_ptr<SettingsKey> existing(std::string_view path, Hive hive = Hive::CurrentUser)
{
    return SettingsKey::open(hive, path, Access::Read, Disposition::OpenExisting);
}

} // namespace

using SettingsStore = ConfigHome;

TEST_F(SettingsStore, ValuesRoundTripThroughOneFilePerProgramKey)
{
    // The length is given because the text holds a NUL: the constructor without it would stop
    // after 23 characters and lose the last four. The line break, the equals sign and the
    // backslash are characters that a line-based file of name=value pairs has to escape.
    const std::string text("line\nwith = and \\ and %\0nul", 27);
    {
        const auto key = create("Software\\Orux\\Sigtone");
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->setValue("Sr", std::uint32_t{5}));
        ASSERT_TRUE(key->setValue("Freq", text));
        ASSERT_TRUE(key->setValue("Freq", std::string("1000"))); // replaced, not added
        ASSERT_TRUE(key->setValue("dB", text));
        ASSERT_TRUE(create("Software\\Orux\\OruxOsc\\Deeper")->setValue("Pictures", std::uint32_t{3}));
    }
    // The writing key went out of scope above, so these reads go through a newly opened key.
    const auto key = existing("Software\\Orux\\Sigtone");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->value("Sr"), SettingsValue(std::uint32_t{5}));
    EXPECT_EQ(key->value("Freq"), SettingsValue(std::string("1000")));
    EXPECT_EQ(key->value("dB"), SettingsValue(text));
    EXPECT_EQ(existing("Software\\Orux\\OruxOsc\\Deeper")->value("Pictures"), SettingsValue(std::uint32_t{3}));
    // Deeper gets no file of its own: the first three names of a path give the file, here
    // Software.Orux.OruxOsc.conf, and deeper keys are sections inside it.
    EXPECT_EQ(entries(userFolder()),
              (std::vector<std::string>{"Software.Orux.OruxOsc.conf", "Software.Orux.Sigtone.conf"}));
}

TEST_F(SettingsStore, KeyPathsAndValueNamesIgnoreCase)
{
    // Raised by one in each round below, so that a round can tell the previous round's write from
    // an older value.
    std::uint32_t lfft = 512;
    ASSERT_TRUE(create("Software\\Orux\\OruxSon\\Son")->setValue("Lfft", lfft));
    // Each round reads what the previous spelling wrote and stores one more: 512 is read first,
    // then 513, 514 and 515, which leaves 516. The last spelling also has a leading, a doubled and
    // a trailing backslash, which must not count as names.
    for (const char *path : {"software\\orux\\oruxson\\son", "SOFTWARE\\ORUX\\ORUXSON\\SON",
                             "Software\\ORUX\\OruxSon\\Son", "\\Software\\\\ORUX\\OruxSon\\Son\\"}) {
        const auto key = create(path);
        ASSERT_TRUE(key) << path;
        EXPECT_EQ(key->value("LFFT"), SettingsValue(lfft)) << path;
        ASSERT_TRUE(key->setValue("lfft", ++lfft));
    }
    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{"Software.Orux.OruxSon.conf"});
    // The first spelling stays.
    const std::string file = readFile(userFolder() / "Software.Orux.OruxSon.conf");
    // Section and value name keep the case of the very first write although four other spellings
    // of the path and "lfft" have written since; 516 shows that those writes landed on the same
    // line.
    EXPECT_NE(file.find("[Software\\Orux\\OruxSon\\Son]\nLfft=int:516\n"), std::string::npos) << file;
}

TEST_F(SettingsStore, MissingKeysAndValuesAreReportedAndReadingWritesNothing)
{
    EXPECT_FALSE(existing("Software\\Orux\\OruxSon"));
    // Must come before the first create, which makes the folder.
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
    // A path needs at least one name; separators alone are as good as nothing.
    EXPECT_FALSE(create(""));
    EXPECT_FALSE(create("\\"));

    const auto key = create("Software\\Orux\\OruxSon");
    ASSERT_TRUE(key);
    // The key exists without a single value, so a missing value is told apart from a missing key.
    EXPECT_FALSE(key->value("FOInitialDir"));
    EXPECT_FALSE(key->removeValue("FOInitialDir"));
    // Keys above a program key exist through it.
    EXPECT_TRUE(existing("Software\\Orux"));
    // Nothing was stored for this key itself; it is there because a longer path begins with it.
    EXPECT_TRUE(existing("software"));
    EXPECT_FALSE(existing("Software\\Orux\\OruxSon\\Son"));
    // Names are compared whole: OruxSo is the beginning of OruxSon as text but not a key above it.
    EXPECT_FALSE(existing("Software\\Orux\\OruxSo"));
}

TEST_F(SettingsStore, ReadKeysRefuseChanges)
{
    ASSERT_TRUE(create("Software\\Orux\\Sigtone")->setValue("Sr", std::uint32_t{5}));
    const auto key = existing("Software\\Orux\\Sigtone");
    // Refusal is a false result and leaves the stored 5 untouched, as the last check shows.
    EXPECT_FALSE(key->setValue("Sr", std::uint32_t{6}));
    EXPECT_FALSE(key->removeValue("Sr"));
    EXPECT_EQ(key->value("Sr"), SettingsValue(std::uint32_t{5}));
}

TEST_F(SettingsStore, ValuesAndKeysAreDeletedWithTheirSubkeys)
{
    // Stays open during the removals below, which concern first its subkey and then the key
    // itself.
    const auto son = create("Software\\Orux\\OruxSon");
    ASSERT_TRUE(son->setValue("FOFilterIndex", std::uint32_t{2}));
    // Son gets no value of its own and exists through Deep alone, yet it can be removed by name.
    ASSERT_TRUE(create("Software\\Orux\\OruxSon\\Son\\Deep")->setValue("x", std::uint32_t{1}));
    ASSERT_TRUE(create("Software\\Orux\\Sigtone")->setValue("Sr", std::uint32_t{5}));
    ASSERT_TRUE(create("Software\\Orux")->setValue("AtCompany", std::uint32_t{1}));

    EXPECT_TRUE(son->removeValue("fofilterindex"));
    EXPECT_FALSE(son->value("FOFilterIndex"));
    EXPECT_TRUE(existing("Software\\Orux\\OruxSon")); // a key outlives its last value

    // Opened ahead of the removal, so that a key object is left over whose key has gone.
    const auto deep = existing("Software\\Orux\\OruxSon\\Son\\Deep");
    EXPECT_TRUE(SettingsKey::remove(Hive::CurrentUser, "SOFTWARE\\Orux\\OruxSon\\Son"));
    EXPECT_FALSE(existing("Software\\Orux\\OruxSon\\Son\\Deep"));
    // A second removal finds nothing and says so.
    EXPECT_FALSE(SettingsKey::remove(Hive::CurrentUser, "Software\\Orux\\OruxSon\\Son"));
    EXPECT_TRUE(existing("Software\\Orux\\OruxSon"));
    // A key deleted while open takes no more values and shows none.
    EXPECT_FALSE(deep->value("x"));
    EXPECT_FALSE(deep->setValue("x", std::uint32_t{2}));
    EXPECT_FALSE(existing("Software\\Orux\\OruxSon\\Son\\Deep"));

    // Takes the value stored directly in Software\Orux, the OruxSon key and its neighbour Sigtone
    // together, although each program key has its own file.
    EXPECT_TRUE(SettingsKey::remove(Hive::CurrentUser, "software\\orux"));
    // Software existed through the keys below it, so it goes with the last of them, and no empty
    // file may stay behind.
    EXPECT_FALSE(existing("Software"));
    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{});
}

TEST_F(SettingsStore, LocalMachineIsAHiveOfItsOwn)
{
    // Both hives get the same path and value name but different numbers, so a mix-up would show as
    // a wrong value.
    ASSERT_TRUE(create("Software\\Orux\\Shared")->setValue("v", std::uint32_t{1}));
    ASSERT_TRUE(create("Software\\Orux\\Shared", Hive::LocalMachine)->setValue("v", std::uint32_t{2}));
    EXPECT_EQ(existing("Software\\Orux\\Shared")->value("v"), SettingsValue(std::uint32_t{1}));
    EXPECT_EQ(existing("Software\\Orux\\Shared", Hive::LocalMachine)->value("v"), SettingsValue(std::uint32_t{2}));
    EXPECT_EQ(entries(machineFolder()), std::vector<std::string>{"Software.Orux.Shared.conf"});
}

TEST_F(SettingsStore, ComputerNameIsTheHostNameAndNeverStored)
{
    char host[256] = {};
    // One byte is held back because gethostname need not terminate a name it has to cut; the
    // zeroed array then still ends in a NUL.
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(computerName(), host);

    // Opened for writing on purpose, so that the refused write below is down to the key and not to
    // read access. OpenExisting succeeds although nothing was created.
    const auto key = SettingsKey::open(Hive::LocalMachine, kComputerNameKey, Access::ReadWrite,
                                       Disposition::OpenExisting);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->value("computername"), SettingsValue(std::string(host)));
    EXPECT_FALSE(key->setValue(kComputerNameValue, std::string("other")));
    EXPECT_FALSE(existing(kComputerNameKey)); // only below the local machine
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

TEST_F(SettingsStore, KeysCountWhileOpen)
{
    // Compared with the count at the start instead of zero, so keys held open elsewhere in the
    // process do not matter.
    const int before = SettingsKey::openCount();
    {
        const auto a = create("Software\\Orux\\Sigtone");
        const auto b = existing("Software\\Orux\\Sigtone");
        // Two objects on the same key count twice, whatever their access.
        EXPECT_EQ(SettingsKey::openCount(), before + 2);
    }
    EXPECT_EQ(SettingsKey::openCount(), before);
}

TEST_F(SettingsStore, XdgConfigHomeIsHonouredAndHomeConfigIsTheDefault)
{
    // Creating a key writes its file at once, without waiting for a value.
    ASSERT_TRUE(create("Software\\Orux\\Sigtone"));
    EXPECT_TRUE(std::filesystem::exists(userFolder() / "Software.Orux.Sigtone.conf"));

    const char *savedHome = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string home = savedHome ? savedHome : "";
    ::setenv("HOME", (m_home / "home").c_str(), 1);
    // The XDG rules ignore an empty or relative value.
    for (const char *xdg : std::initializer_list<const char *>{"", "relative/config", nullptr}) {
        // The null entry stands for a variable that is not set at all.
        if (xdg)
            ::setenv("XDG_CONFIG_HOME", xdg, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        // Sigtone was created below the earlier XDG_CONFIG_HOME, so finding it here would mean
        // that the store still looks there.
        EXPECT_FALSE(existing("Software\\Orux\\Sigtone")) << (xdg ? xdg : "unset");
        ASSERT_TRUE(create("Software\\Orux\\OruxOsc"));
        EXPECT_TRUE(std::filesystem::exists(m_home / "home/.config/Orux/Software.Orux.OruxOsc.conf"));
    }
    if (savedHome)
        ::setenv("HOME", home.c_str(), 1);
    else
        ::unsetenv("HOME");
}

// A file that cannot be read whole is never overwritten: the next write sets
// it aside under a name that says so, keeps what could be read and reports
// where the old file went.
TEST_F(SettingsStore, DamagedFilesAreSetAsideAndWhatCouldBeReadIsKept)
{
    const std::filesystem::path file = userFolder() / "Software.Orux.Sigtone.conf";
    // Stays open for the whole test while the file is replaced underneath it, so each read has to
    // look at the file again.
    const auto key = create("Software\\Orux\\Sigtone");
    ASSERT_TRUE(key->setValue("Sr", std::uint32_t{5}));
    ASSERT_TRUE(key->setValue("Freq", std::string("440")));
    const std::string valid = readFile(file);
    // Cutting four characters after this point leaves "Sr=i" of "Sr=int:5", a line that cannot be
    // read, with the Freq line whole before it.
    const std::size_t cutAt = valid.find("Sr=");
    ASSERT_NE(cutAt, std::string::npos);

    std::vector<std::filesystem::path> reported;
    // The callback refers to the local vector and is therefore taken out again at the end of the
    // test.
    setSetAsideReport([&reported](const std::filesystem::path &keptAs) { reported.push_back(keptAs); });
    // The literal is split after \x7F because a hex escape swallows every hex digit that follows,
    // here the E. It holds NULs, so its size is passed along; the well-formed section after them
    // must not be picked up.
    static constexpr char kGarbage[] = "\x7F" "ELF\0\0\x01[Software\\Orux\\Sigtone]\nSr=int:5\n";
    struct Damage {
        const char *what;
        std::function<void()> make;
        bool keepsFreq; // "Freq" precedes the cut
    };
    // Each entry creates the file anew and needs its folder present and its name free. The
    // oversized file starts with valid text, yet nothing of it is kept: 5 << 20 adds 5242880
    // bytes. A FIFO has no writer here, so an ordinary blocking open for reading would hang the
    // test.
    std::vector<Damage> damages = {
        {"empty", [&] { writeFile(file, ""); }, false},
        {"cut short", [&] { writeFile(file, valid.substr(0, cutAt + 4)); }, true},
        {"garbage", [&] { writeFile(file, std::string(kGarbage, sizeof kGarbage - 1)); }, false},
        {"far too large", [&] { writeFile(file, valid + std::string(5 << 20, '#')); }, false},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false},
        {"a folder", [&] { std::filesystem::create_directory(file); }, false},
    };
    if (::geteuid() != 0) // root reads any file
        damages.push_back({"not readable", [&] { writeFile(file, valid); ::chmod(file.c_str(), 0); }, false});
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.what);
        // Clears what the previous round set aside, on which the count of two entries below
        // depends.
        std::filesystem::remove_all(userFolder());
        std::filesystem::create_directories(userFolder());
        damage.make();
        // Taken before the write so that the type can be compared with that of the file set aside.
        // symlink_status looks at the entry itself without opening it, which also works for the
        // FIFO.
        const std::filesystem::file_status before = std::filesystem::symlink_status(file);
        reported.clear();
        EXPECT_FALSE(key->value("Sr"));
        EXPECT_EQ(key->value("Freq").has_value(), damage.keepsFreq);
        ASSERT_TRUE(std::filesystem::exists(before)) << "reading leaves the file as it is";

        // The first write after the damage is what moves the old file away; the reads above report
        // nothing.
        ASSERT_TRUE(key->setValue("Nch", std::uint32_t{2}));
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].parent_path(), userFolder());
        EXPECT_TRUE(reported[0].filename().string().starts_with("Software.Orux.Sigtone.conf.damaged-"));
        // The same type shows that the old entry was renamed and not copied: a FIFO is still a
        // FIFO, a folder still a folder.
        EXPECT_EQ(std::filesystem::symlink_status(reported[0]).type(), before.type());
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_EQ(key->value("Nch"), SettingsValue(std::uint32_t{2}));
        EXPECT_EQ(key->value("Freq").has_value(), damage.keepsFreq);

        // Once set aside, the next write is an ordinary one.
        ASSERT_TRUE(key->setValue("Nch", std::uint32_t{1}));
        EXPECT_EQ(reported.size(), 1u);
        // The new file and the one set aside; a second damaged- file would make three.
        EXPECT_EQ(entries(userFolder()).size(), 2u);
        ::chmod(reported[0].c_str(), 0700);
    }
    setSetAsideReport({});
}

// Hand edits that only lose the last line end read as they are.
TEST_F(SettingsStore, AFileWithoutItsLastLineEndReadsNormally)
{
    const std::filesystem::path file = userFolder() / "Software.Orux.Sigtone.conf";
    ASSERT_TRUE(create("Software\\Orux\\Sigtone")->setValue("Sr", std::uint32_t{5}));
    std::string text = readFile(file);
    // Drops the final line end and nothing else, so the last value is complete, unlike the "Sr=i"
    // of the cut file above.
    text.pop_back();
    writeFile(file, text);
    int reports = 0;
    setSetAsideReport([&reports](const std::filesystem::path &) { ++reports; });
    const auto key = existing("Software\\Orux\\Sigtone");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->value("Sr"), SettingsValue(std::uint32_t{5}));
    // A write is what would set a damaged file aside, so reading alone would not prove that the
    // file counts as whole.
    ASSERT_TRUE(create("Software\\Orux\\Sigtone")->setValue("Nch", std::uint32_t{2}));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{"Software.Orux.Sigtone.conf"});
    setSetAsideReport({});
}
