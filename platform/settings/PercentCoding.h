// Percent escapes ("%0A" for a line feed) that let settings files and their
// names hold any bytes while staying plain, line-based text. Pure, any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orux::settings {

// Writes '%', control bytes (below 0x20), DEL and every byte listed in
// alsoEscaped as '%' with two upper-case hex digits; other bytes stay literal.
std::string percentEncode(std::string_view bytes, std::string_view alsoEscaped = {});

// Undoes percentEncode. Empty when a '%' is not followed by two hex digits.
std::optional<std::string> percentDecode(std::string_view text);

} // namespace orux::settings
