// The two roots of the settings store and the access an open key grants.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace orux::settings {

// CurrentUser holds every setting of the suite; LocalMachine holds
// machine-wide keys, among them the computer name.
enum class Hive { CurrentUser, LocalMachine };

// Read keys refuse every change of their values.
enum class Access { Read, ReadWrite };

// A stored value: a 32-bit integer or a text of any bytes (NUL included).
using SettingsValue = std::variant<std::uint32_t, std::string>;

} // namespace orux::settings
