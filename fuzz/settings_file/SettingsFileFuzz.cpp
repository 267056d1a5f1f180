// A settings file as found on disk, parsed as the store reads it. What the
// store makes of any text must survive its own write and read unchanged.
#include "FuzzCheck.h"
#include "SettingsFile.h"

#include <string>
#include <string_view>

using orux::settings::KeyPath;
using orux::settings::SettingsFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const KeyPath topKey{"Software", "Orux", "OruxSon"};
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string written = SettingsFile::parse(topKey, text).serialize();
    FUZZ_CHECK(written.starts_with("# Orux settings 1\n"));
    FUZZ_CHECK(written.ends_with("# end\n"));
    FUZZ_CHECK(SettingsFile::parse(topKey, written).serialize() == written);
    return 0;
}
