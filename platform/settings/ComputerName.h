// The computer's name, which the local machine's hive shows as a key that is
// never stored: its value always says the current host name, like a live
// system key. Any thread.
#pragma once

#include "Hive.h"
#include "KeyPath.h"

#include <optional>
#include <string>
#include <string_view>

namespace orux::settings {

// Below the local machine's root.
inline constexpr char kComputerNameKey[] = "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName";
inline constexpr char kComputerNameValue[] = "ComputerName";

// The host name (gethostname); empty when the system does not tell it.
std::string computerName();

// True for the computer name's key and every key above it: they always exist.
bool isSystemKey(Hive hive, const KeyPath &path);

// True for the computer name's key itself, whose values cannot be changed.
bool isComputerNameKey(Hive hive, const KeyPath &path);

// The computer name as a text when path and name ask for it (and it is
// known); otherwise empty, and the stored values apply.
std::optional<SettingsValue> systemValue(Hive hive, const KeyPath &path, std::string_view name);

} // namespace orux::settings
