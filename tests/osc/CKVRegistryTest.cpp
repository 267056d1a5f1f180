// The registry key class over the settings store: its whole interface, the
// size rules of its getters, and a key shared by copies closing exactly once.
#include "CKVRegistry.h"
#include "ConfigHome.h"
#include "SettingsKey.h"

#include <unistd.h>

using orux::settings::Access;
using orux::settings::Hive;
using orux::settings::SettingsKey;
using orux::settings::SettingsValue;

namespace {

// The values of this key are kept in Orux/Software.Orux.Sigtone.conf, a file that
// AFailedOpenKeepsTheHeldKey relies on by name.
constexpr char kSigtone[] = "Software\\Orux\\Sigtone";

// Stores a value directly, whatever its kind, as another program might have.
void store(const char *name, const SettingsValue &value)
{
    // Goes round CKVRegistry so that tests can store what its setters are not used for, such as
    // strings with embedded zeros. A failed assertion here returns from store only: the test is
    // marked as failed but runs on.
    const auto key = SettingsKey::open(Hive::CurrentUser, kSigtone, Access::ReadWrite,
                                       SettingsKey::Disposition::CreateIfMissing);
    ASSERT_TRUE(key && key->setValue(name, value));
}

} // namespace

using KVRegistry = ConfigHome;

// The first object is gone before the second opens the key, so the values must come from the
// store. The second open and the reads spell path and names in other letter cases, which must not
// matter.
TEST_F(KVRegistry, ValuesWrittenByOneObjectAreReadByAnother)
{
    {
        CKVRegistry reg;
        ASSERT_EQ(reg.OpenCreate(Hive::CurrentUser, kSigtone), 1);
        EXPECT_EQ(reg.SetDWORDValue(0xFFFFFFFF, "DeviceID"), 1);
        EXPECT_EQ(reg.SetStringValue("1000", "Freq"), 1);
        EXPECT_EQ(reg.SetStringValue(QString::fromUtf8("/home/\xC3\xBCser/Kl\xC3\xA4nge/"), "FOInitialDir"), 1);
    }
    CKVRegistry reg;
    ASSERT_EQ(reg.OpenCreate(Hive::CurrentUser, "software\\ORUX\\sigtone"), 1);
    std::uint32_t device = 0;
    EXPECT_EQ(reg.GetDWORDValue(&device, "deviceid"), 1);
    EXPECT_EQ(device, 0xFFFFFFFFu);
    QString text;
    EXPECT_EQ(reg.GetStringValue(text, "FREQ"), 1);
    EXPECT_EQ(text, "1000");
    EXPECT_EQ(reg.GetStringValue(text, "FOInitialDir"), 1);
    EXPECT_EQ(text, QString::fromUtf8("/home/\xC3\xBCser/Kl\xC3\xA4nge/"));
}

// The stored size decides, not the kind. "abc" with its terminator is the four bytes 61 62 63 00,
// read little-endian as 0x00636261; "abcd" makes five bytes and the empty string one, so both are
// refused.
TEST_F(KVRegistry, GetDWORDValueTakesAnyValueOfFourBytes)
{
    const struct {
        const char *name;
        SettingsValue stored;
        int result;
        std::uint32_t number;
    } cases[] = {
        {"integer", std::uint32_t{0x12345678}, 1, 0x12345678},
        {"three characters and the terminator", std::string("abc"), 1, 0x00636261},
        {"four characters and the terminator", std::string("abcd"), 0, 0xDEADBEEF},
        {"only the terminator", std::string(), 0, 0xDEADBEEF},
    };
    for (const auto &row : cases)
        store(row.name, row.stored);
    CKVRegistry reg;
    ASSERT_EQ(reg.OpenCreate(Hive::CurrentUser, kSigtone), 1);
    for (const auto &row : cases) {
        // Set afresh for each row, so that a refused read that still wrote to its target would
        // show.
        std::uint32_t number = 0xDEADBEEF;
        EXPECT_EQ(reg.GetDWORDValue(&number, row.name), row.result) << row.name;
        EXPECT_EQ(number, row.number) << row.name;
    }
    std::uint32_t untouched = 0xDEADBEEF;
    EXPECT_EQ(reg.GetDWORDValue(&untouched, "missing"), 0);
    EXPECT_EQ(untouched, 0xDEADBEEFu);
    // The value exists and has the right size; the null target alone makes the call fail.
    EXPECT_EQ(reg.GetDWORDValue(nullptr, "integer"), 0);
}

// Either kind is read as bytes up to the first zero. The integer 0x00636261 lies in memory as 61
// 62 63 00 and gives "abc"; 0x44434241 has no zero byte, so all four bytes count and give "ABCD".
TEST_F(KVRegistry, GetStringValueReadsUpToTheTerminator)
{
    // The explicit length 5 keeps the characters after the zero in the stored string; without it
    // the constructor would stop at "ab".
    const struct {
        const char *name;
        SettingsValue stored;
        const char *text;
    } cases[] = {
        {"text", std::string("3"), "3"},
        {"embedded terminator", std::string("ab\0cd", 5), "ab"},
        {"integer with a zero byte", std::uint32_t{0x00636261}, "abc"},
        {"integer without one", std::uint32_t{0x44434241}, "ABCD"},
    };
    for (const auto &row : cases)
        store(row.name, row.stored);
    CKVRegistry reg;
    ASSERT_EQ(reg.OpenCreate(Hive::CurrentUser, kSigtone), 1);
    for (const auto &row : cases) {
        QString text = "previous";
        EXPECT_EQ(reg.GetStringValue(text, row.name), 1) << row.name;
        EXPECT_EQ(text, row.text) << row.name;
    }
    // A failed string read empties its target, whereas a failed GetDWORDValue leaves the number
    // alone. Callers that preset a default can rely on it only for numbers.
    QString text = "previous";
    EXPECT_EQ(reg.GetStringValue(text, "missing"), 0);
    EXPECT_TRUE(text.isEmpty());
}

// Closing an object that holds no key is allowed. After that each call returns 0, and an empty or
// null path does not open anything either.
TEST_F(KVRegistry, WithoutAKeyEverythingFails)
{
    CKVRegistry reg;
    reg.Close();
    std::uint32_t number = 7;
    QString text = "previous";
    EXPECT_EQ(reg.GetDWORDValue(&number, "x"), 0);
    EXPECT_EQ(number, 7u);
    EXPECT_EQ(reg.GetStringValue(text, "x"), 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(reg.SetDWORDValue(1, "x"), 0);
    EXPECT_EQ(reg.SetStringValue("1", "x"), 0);
    EXPECT_EQ(reg.IsValidKey(""), 0);
    EXPECT_EQ(reg.OpenCreate(Hive::CurrentUser, ""), 0);
    EXPECT_EQ(reg.OpenCreate(Hive::CurrentUser, nullptr), 0);
    // None of the refused calls may have left a settings folder on disk.
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

TEST_F(KVRegistry, OpenReadCreatesAMissingKeyButRefusesWrites)
{
    CKVRegistry reg;
    ASSERT_EQ(reg.OpenRead(Hive::CurrentUser, "Software\\Orux\\OruxOsc"), 1);
    EXPECT_EQ(reg.SetDWORDValue(1, "Pictures"), 0);
    EXPECT_EQ(reg.SetStringValue(".\\", "FOInitialDir"), 0);
    // A second object looks from the parent key, which proves that OpenRead really created the
    // child although its own handle cannot write.
    CKVRegistry parent;
    ASSERT_EQ(parent.OpenRead(Hive::CurrentUser, "Software\\Orux"), 1);
    EXPECT_EQ(parent.IsValidKey("oruxosc"), 1);
}

// Names are relative to the held key, and the empty name means the held key itself, so it is valid
// here but not in an object without a key.
TEST_F(KVRegistry, IsValidKeyNeitherCreatesNorChangesTheHeldKey)
{
    CKVRegistry reg;
    ASSERT_EQ(reg.OpenCreate(Hive::CurrentUser, "Software\\Orux"), 1);
    ASSERT_EQ(reg.SetDWORDValue(5, "v"), 1);
    EXPECT_EQ(reg.IsValidKey("Sigtone"), 0);
    EXPECT_EQ(reg.IsValidKey("Sigtone"), 0); // the first question made nothing
    store("Sr", std::uint32_t{5});
    EXPECT_EQ(reg.IsValidKey("SIGTONE"), 1);
    EXPECT_EQ(reg.IsValidKey(""), 1);
    // "v" exists only in Software\Orux, so reading it shows that the questions did not move the
    // object to Sigtone.
    std::uint32_t number = 0;
    EXPECT_EQ(reg.GetDWORDValue(&number, "v"), 1);
    EXPECT_EQ(number, 5u);
}

TEST_F(KVRegistry, AFailedOpenKeepsTheHeldKey)
{
    // Must come first: it creates the file that the changed XDG_CONFIG_HOME points to below.
    store("Sr", std::uint32_t{5});
    CKVRegistry reg;
    ASSERT_EQ(reg.OpenCreate(Hive::CurrentUser, kSigtone), 1);
    // A file in place of the settings folder: nothing can be created there.
    ::setenv("XDG_CONFIG_HOME", (m_home / "Orux" / "Software.Orux.Sigtone.conf").c_str(), 1);
    EXPECT_EQ(reg.OpenCreate(Hive::CurrentUser, "Software\\Orux\\OruxOsc"), 0);
    std::uint32_t number = 0;
    EXPECT_EQ(reg.GetDWORDValue(&number, "Sr"), 1);
    EXPECT_EQ(number, 5u);
}

TEST_F(KVRegistry, CopiesShareOneKeyThatClosesExactlyOnce)
{
    store("Sr", std::uint32_t{5});
    // Counts are taken relative to this value, so keys held elsewhere do not disturb the test.
    const int closed = SettingsKey::openCount();
    std::uint32_t number = 0;
    {
        CKVRegistry a;
        ASSERT_EQ(a.OpenCreate(Hive::CurrentUser, kSigtone), 1);
        CKVRegistry b;
        b = a;
        CKVRegistry c(a);
        EXPECT_EQ(SettingsKey::openCount(), closed + 1);

        // The second Close must not give up a share that belongs to b or c. If it did, the key
        // would close as soon as b moves on, and the count after b's OpenCreate would be one too
        // low.
        a.Close();
        a.Close();
        EXPECT_EQ(SettingsKey::openCount(), closed + 1);
        EXPECT_EQ(b.GetDWORDValue(&number, "Sr"), 1); // still open for the others
        EXPECT_EQ(a.GetDWORDValue(&number, "Sr"), 0);

        ASSERT_EQ(b.OpenCreate(Hive::CurrentUser, "Software\\Orux\\OruxOsc"), 1);
        EXPECT_EQ(SettingsKey::openCount(), closed + 2);
        c = b; // c's old key had no other holder
        EXPECT_EQ(SettingsKey::openCount(), closed + 1);
        // Self-assignment must keep c's share. If it were lost, b letting go would close the key
        // and the write through c would fail.
        c = c;
        b = a; // b lets go; c still holds the key
        EXPECT_EQ(SettingsKey::openCount(), closed + 1);
        EXPECT_EQ(c.SetDWORDValue(1, "Pictures"), 1);

        // Only c's OruxOsc key and a's newest Sigtone key remain, hence two.
        ASSERT_EQ(a.OpenCreate(Hive::CurrentUser, kSigtone), 1);
        ASSERT_EQ(a.OpenCreate(Hive::CurrentUser, kSigtone), 1); // reopening closes the first
        EXPECT_EQ(SettingsKey::openCount(), closed + 2);
    }
    EXPECT_EQ(SettingsKey::openCount(), closed);
}

TEST_F(KVRegistry, ComputerNameIsTheHostName)
{
    char host[256] = {};
    // The last byte is held back and stays zero, because a host name cut to fit need not be
    // terminated.
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    CKVRegistry reg;
    ASSERT_EQ(reg.OpenCreate(Hive::CurrentUser, kSigtone), 1);
    ASSERT_EQ(reg.SetDWORDValue(5, "Sr"), 1);
    const int open = SettingsKey::openCount();

    QString name = "previous";
    EXPECT_EQ(reg.GetComputerNameA(name), 1);
    EXPECT_EQ(name, QString::fromLocal8Bit(host));
    // Whatever the lookup opens must be closed again when it returns.
    EXPECT_EQ(SettingsKey::openCount(), open);
    std::uint32_t number = 0;
    EXPECT_EQ(reg.GetDWORDValue(&number, "Sr"), 1); // the held key is untouched
    EXPECT_EQ(number, 5u);

    // The same name is also readable as an ordinary value of the machine hive, here through a
    // read-only key.
    CKVRegistry machine;
    ASSERT_EQ(machine.OpenRead(Hive::LocalMachine,
                               "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName"), 1);
    EXPECT_EQ(machine.GetStringValue(name, "ComputerName"), 1);
    EXPECT_EQ(name, QString::fromLocal8Bit(host));
}
