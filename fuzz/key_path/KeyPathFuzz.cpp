// Key paths and the percent escapes of settings names and texts: any bytes
// a user or another program may write there.
#include "FuzzCheck.h"
#include "KeyPath.h"
#include "PercentCoding.h"

#include <string>
#include <string_view>

using namespace orux::settings;

namespace {

void checkKeyPath(std::string_view text)
{
    const KeyPath path = parseKeyPath(text);
    for (const std::string &name : path)
        FUZZ_CHECK(!name.empty() && name.find('\\') == std::string::npos);
    FUZZ_CHECK(parseKeyPath(formatKeyPath(path)) == path);
    FUZZ_CHECK(startsWith(path, topKeyOf(path)));
    const std::string folded = foldCase(text);
    FUZZ_CHECK(folded.size() == text.size() && sameName(text, folded));
}

void checkPercentCoding(std::string_view bytes)
{
    const std::string encoded = percentEncode(bytes, "=[]#;");
    for (const char c : encoded)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != '=' && c != '[' && c != '#');
    FUZZ_CHECK(percentDecode(encoded) == std::string(bytes));
    // Whatever decodes must encode back to something that decodes the same.
    if (const std::optional<std::string> decoded = percentDecode(bytes))
        FUZZ_CHECK(percentDecode(percentEncode(*decoded)) == decoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    checkKeyPath(text);
    checkPercentCoding(text);
    return 0;
}
