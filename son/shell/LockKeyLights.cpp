/*
 * Combines all lights of one lock key into a single state, reading the brightness file of each
 * matching directory entry.
 */
#include "LockKeyLights.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string_view suffixOf(LockKey key)
{
    switch (key) {
    case LockKey::Caps: return "::capslock";
    case LockKey::Num: return "::numlock";
    case LockKey::Scroll: break;
    }
    return "::scrolllock";
}

} // namespace

std::optional<bool> lockKeyLit(LockKey key, const std::filesystem::path &leds)
{
    std::optional<bool> lit;
    std::error_code error;
    for (std::filesystem::directory_iterator it(leds, error), end; !error && it != end; it.increment(error)) {
        if (!it->path().filename().string().ends_with(suffixOf(key)))
            continue;
        int brightness = 0;
        // An unreadable light is skipped and leaves lit as it was, so with no readable light the
        // answer stays empty, not false.
        if (!(std::ifstream(it->path() / "brightness") >> brightness))
            continue;
        // Several keyboards: any one lit shows the key's state.
        lit = lit.value_or(false) || brightness > 0;
    }
    return lit;
}
