// The text form of one settings file: exact round trips of any bytes, and
// damaged or hand-mangled text never yields wrong values.
#include "KeyPath.h"
#include "PercentCoding.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace orux::settings;

namespace {

// The key that the file stands for; paths in it start with these three names. It is defined before
// kTrickyEntries, which copies it during static initialisation.
const KeyPath kTop = {"Software", "Orux", "OruxSon"};

// Contains a NUL at the start, so it must be handled as a std::string with a length and never as a
// C string.
std::string everyByte()
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

// One value with its full key path, used both to build the file and to check what was parsed.
struct Entry {
    KeyPath path;
    std::string name;
    SettingsValue value;
};

// Names and texts that collide with the line syntax, or are bytes a user may type.
const std::vector<Entry> kTrickyEntries = {
    {kTop, "FOInitialDir", std::string(".\\")},
    {kTop, "", std::string("the key's default value")},
    {kTop, "a=b", std::string("x=y=z")},
    {kTop, "[Section]", std::string("[not a key]")},
    {kTop, "# not a comment", std::string("# nor this")},
    {kTop, "; nor", std::string(";")},
    {kTop, "per%cent", std::string("100% and %41")},
    {kTop, " spaced ", std::string("  leading and trailing  ")},
    {kTop, "lines", std::string("one\ntwo\r\nthree\rfour\t")},
    {kTop, "empty", std::string()},
    {kTop, "bytes", everyByte()},
    {kTop, "nul", std::string("before\0after", 12)},
    {kTop, "utf8 \xC3\xA4", std::string("gr\xC3\xBC\xC3\x9F dich \xE2\x9C\x93")},
    {kTop, "min", std::uint32_t{0x80000000}},
    {kTop, "minus one", std::uint32_t{0xFFFFFFFF}},
    {kTop, "max", std::uint32_t{0x7FFFFFFF}},
    {kTop, "zero", std::uint32_t{0}},
    {{"Software", "Orux", "OruxSon", "a.b [c] %d / e=f"}, "x", std::uint32_t{7}},
    {{"Software", "Orux", "OruxSon", "Son", "Deeper"}, "y", std::string("z")},
};

// Builds the text with the serializer itself, so tests that damage it start from a form known to
// parse, with awkward names and values in it.
std::string validText()
{
    SettingsFile file(kTop);
    for (const Entry &entry : kTrickyEntries)
        file.setValue(entry.path, entry.name, entry.value);
    return file.serialize();
}

} // namespace

TEST(SettingsFile, TrickyNamesAndTextsRoundTripExactly)
{
    const std::string text = validText();
    const SettingsFile parsed = SettingsFile::parse(kTop, text);
    for (const Entry &entry : kTrickyEntries) {
        // Names the entry in the output of a failure inside the loop.
        SCOPED_TRACE(formatKeyPath(entry.path) + " / " + entry.name);
        const SettingsValue *value = parsed.value(entry.path, entry.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, entry.value);
    }
    // Writing the parsed file again must give the same text byte for byte. The search that follows
    // covers bytes 0 to 9, 11 to 31 and 127, leaving out only 10, the line feed.
    EXPECT_EQ(parsed.serialize(), text);
    // Plain lines: no control byte but the line ends.
    EXPECT_EQ(text.find_first_of(everyByte().substr(0, 10) + everyByte().substr(11, 21) + '\x7F'),
              std::string::npos);
}

TEST(SettingsFile, IntegersAreWrittenAsSignedDecimals)
{
    // Values are stored as unsigned 32-bit and written as signed, so 0xFFFFFFFF appears as -1.
    SettingsFile file(kTop);
    file.setValue(kTop, "DeviceID", std::uint32_t{0xFFFFFFFF});
    file.setValue(kTop, "Lfft", std::uint32_t{1024});
    const std::string text = file.serialize();
    EXPECT_NE(text.find("\n[Software\\Orux\\OruxSon]\nDeviceID=int:-1\nLfft=int:1024\n"), std::string::npos) << text;
}

// Any cut, wherever a crash of a naive writer or a full disk might leave it,
// or a hand edit: whole lines keep their values, nothing reads wrong.
TEST(SettingsFile, DamagedTextKeepsOnlyItsWholeLines)
{
    const std::string text = validText();
    const SettingsFile whole = SettingsFile::parse(kTop, text);
    // Makes sure there is something to lose; on an empty file the checks of the prefixes below
    // would prove little.
    ASSERT_FALSE(whole.empty());
    EXPECT_FALSE(whole.damaged());
    // The end marker without its line end is no damage.
    const SettingsFile unfinished = SettingsFile::parse(kTop, text.substr(0, text.size() - 1));
    EXPECT_FALSE(unfinished.damaged());
    EXPECT_EQ(unfinished.serialize(), text);

    bool salvaged = false;
    // Tries each prefix up to two bytes short of the whole text. The one that is a single byte
    // short lacks only the final line end and was accepted above.
    for (std::size_t length = 0; length + 1 < text.size(); ++length) {
        const SettingsFile cut = SettingsFile::parse(kTop, text.substr(0, length));
        ASSERT_TRUE(cut.damaged()) << "prefix of " << length;
        for (const Entry &entry : kTrickyEntries) {
            const SettingsValue *value = cut.value(entry.path, entry.name);
            // A value may be missing after a cut, but one that is present must be right: a
            // shortened number or text must not pass as the real one.
            ASSERT_TRUE(value == nullptr || *value == entry.value) << "prefix of " << length << ": " << entry.name;
            // Guards against a parser that passes the loop by returning nothing at all: at least
            // one prefix must yield a value.
            salvaged = salvaged || value != nullptr;
        }
    }
    EXPECT_TRUE(salvaged);

    // The fixed seed gives the same 4096 bytes in each run, so a failure can be repeated.
    std::mt19937 random(4);
    std::string garbage(4096, '\0');
    for (char &c : garbage)
        c = static_cast<char>(random());
    // Without the exact header nothing is taken over. The last text is well formed apart from the
    // 2 in its header, and its value is still refused.
    const std::string notOurs[] = {
        garbage,
        std::string(100, '\0'),
        "",
        "# end\n",
        "# Orux settings 2\n[Software\\Orux\\OruxSon]\nA=int:1\n# end\n",
    };
    for (const std::string &damaged : notOurs) {
        const SettingsFile file = SettingsFile::parse(kTop, damaged);
        EXPECT_TRUE(file.empty());
        EXPECT_TRUE(file.damaged());
    }
    // A's line is complete and is kept, while the last line has no line end and is dropped.
    const SettingsFile noEnd = SettingsFile::parse(kTop, "# Orux settings 1\n[Software\\Orux\\OruxSon]\nA=int:1\nB=int:2");
    EXPECT_TRUE(noEnd.damaged());
    EXPECT_EQ(*noEnd.value(kTop, "A"), SettingsValue(std::uint32_t{1}));
    EXPECT_EQ(noEnd.value(kTop, "B"), nullptr); // may have been cut from 20
    EXPECT_TRUE(SettingsFile::parse(kTop, "# Orux settings 1\n" + garbage + "\n# end").empty());
}

TEST(SettingsFile, UnreadableLinesAreSkippedAndTheRestKept)
{
    // Numbers from -2147483648 to 4294967295 fit in 32 bits as signed or unsigned, so TooBig and
    // TooSmall each lie one outside. Carriage returns before the line feed are accepted. Orphan
    // stands before any key, and the sections below "Software\\Other" and the unclosed header give
    // nothing, as neither names a key of this file.
    const std::string text = "# Orux settings 1\r\n"
                             "Orphan=int:1\n"
                             "[Software\\Orux\\OruxSon]\r\n"
                             "Good=int:5\r\n"
                             "Hex=int:0x10\n"
                             "Trailing=int:5x\n"
                             "TooBig=int:4294967296\n"
                             "TooSmall=int:-2147483649\n"
                             "Largest=int:4294967295\n"
                             "BadEscape=text:%G1\n"
                             "ShortEscape=text:%4\n"
                             "Kind=float:1.5\n"
                             "no equals sign\n"
                             "twice=text:first\n"
                             "TWICE=text:second\n"
                             "[Software\\Other]\n"
                             "Foreign=int:1\n"
                             "[Software\\Orux\\OruxSon\\Open\n"
                             "Unclosed=int:1\n"
                             "[Software\\Orux\\OruxSon\\Son]\n"
                             "Lfft=int:512\n"
                             "# end\r\n";
    const SettingsFile file = SettingsFile::parse(kTop, text);
    const KeyPath son = {"Software", "Orux", "OruxSon", "Son"};
    // Copies the value into an optional, so a missing one fails the comparison instead of
    // dereferencing null.
    const auto valueOf = [&file](const KeyPath &path, const char *name) {
        const SettingsValue *value = file.value(path, name);
        return value ? std::optional(*value) : std::nullopt;
    };
    EXPECT_EQ(valueOf(kTop, "Good"), SettingsValue(std::uint32_t{5}));
    EXPECT_EQ(valueOf(kTop, "Largest"), SettingsValue(std::uint32_t{0xFFFFFFFF}));
    // The two spellings are one name, and the later line wins.
    EXPECT_EQ(valueOf(kTop, "twice"), SettingsValue(std::string("second")));
    EXPECT_EQ(valueOf(son, "LFFT"), SettingsValue(std::uint32_t{512}));
    for (const char *name : {"Orphan", "Hex", "Trailing", "TooBig", "TooSmall", "BadEscape", "ShortEscape", "Kind"})
        EXPECT_EQ(file.value(kTop, name), nullptr) << name;
    // A save would drop them: the file counts as damaged, so it is kept aside.
    EXPECT_TRUE(file.damaged());
    // Names are listed in the order of the file. Only values under a key of this file appear:
    // Orphan, Foreign and Unclosed are left out, and so is the line without an equals sign.
    EXPECT_EQ(file.unreadableValues(), (std::vector<std::string>{"Hex", "Trailing", "TooBig", "TooSmall",
                                                                 "BadEscape", "ShortEscape", "Kind"}));
    EXPECT_FALSE(file.hasKey({"Software", "Other"}));
    EXPECT_FALSE(file.hasKey({"Software", "Orux", "OruxSon", "Open"}));
}

TEST(SettingsFile, KeysAreFoundWithoutRegardToCaseAndRemovedWithTheirSubkeys)
{
    SettingsFile file(kTop);
    file.setValue({"Software", "Orux", "OruxSon", "Son", "Deep"}, "v", std::uint32_t{1});
    // A sibling whose name begins with "Son". Removing Son must compare whole names, because a
    // plain text prefix would take Sonx with it.
    file.setValue({"Software", "Orux", "OruxSon", "Sonx"}, "v", std::uint32_t{2});
    EXPECT_TRUE(file.hasKey({"SOFTWARE", "orux", "OruxSon", "son"})); // made on the way down
    EXPECT_NE(file.value({"software", "ORUX", "oruxson", "SON", "deep"}, "V"), nullptr);

    // Removal ignores case too, and takes Deep along with its parent.
    EXPECT_TRUE(file.removeKey({"software", "orux", "oruxson", "SON"}));
    EXPECT_FALSE(file.hasKey({"Software", "Orux", "OruxSon", "Son", "Deep"}));
    EXPECT_TRUE(file.hasKey({"Software", "Orux", "OruxSon", "Sonx"}));
    // A second removal finds nothing and says so with false.
    EXPECT_FALSE(file.removeKey({"Software", "Orux", "OruxSon", "Son"}));
}

TEST(PercentCoding, MalformedEscapesAreRefused)
{
    // The second argument lists further characters to encode; the decoder needs no such list, as
    // each escape carries its own byte.
    EXPECT_EQ(percentDecode(percentEncode(everyByte(), "=[]")), everyByte());
    EXPECT_EQ(percentDecode("%41%4a%4A"), "AJJ");
    // An escape needs two hex digits, in either case. In "%%41" the first sign is followed by
    // "%4", so the whole text is refused and the sign is not taken literally.
    for (const char *bad : {"%", "%4", "a%", "%G0", "%0G", "%%41"})
        EXPECT_FALSE(percentDecode(bad).has_value()) << bad;
}

TEST(KeyPath, EmptyNamesAreSkipped)
{
    EXPECT_EQ(parseKeyPath("Software\\Orux\\OruxSon"), (KeyPath{"Software", "Orux", "OruxSon"}));
    // Leading, doubled and trailing backslashes produce empty names, which are dropped, so these
    // spellings lead to the same key. A path of backslashes alone is empty.
    EXPECT_EQ(parseKeyPath("\\Software\\\\Orux\\"), (KeyPath{"Software", "Orux"}));
    EXPECT_TRUE(parseKeyPath("\\\\").empty());
    // Only the ASCII letters differ in case here and the two UTF-8 bytes are equal. In the next
    // pair those bytes differ, so the names do as well.
    EXPECT_TRUE(sameName("\xC3\x84pfel-ORUX", "\xC3\x84PFEL-orux"));
    EXPECT_FALSE(sameName("\xC3\x84", "\xC3\xA4")); // ASCII folding only
}
