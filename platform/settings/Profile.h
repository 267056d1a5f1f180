// The analysis program's per-user profile: values by section and name in the
// current user's key "Software\\ORUX\\OruxSon\\<section>". Key names ignore
// case, so this is the key "Software\\Orux\\OruxSon" that the sound-file
// chooser uses too. Integers are 32-bit, texts any bytes. Any thread; every
// write replaces the profile's file at once (no transaction across values).
#pragma once

#include "HiveFolder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orux::settings {

inline constexpr char kProfileCompany[] = "ORUX";
inline constexpr char kProfileProgram[] = "OruxSon";

// The integer, or defaultValue when it is missing, damaged or a text. The
// 32 bits read as signed; cast to std::uint32_t for the unsigned reading.
// Reading never creates a section.
std::int32_t profileInt(std::string_view section, std::string_view entry, std::int32_t defaultValue);

// The text, or defaultValue when it is missing, damaged or an integer.
std::string profileString(std::string_view section, std::string_view entry, std::string_view defaultValue);

// Store the value, creating the section when missing. False when the
// profile's file cannot be written (it then stays as it was).
bool writeProfileInt(std::string_view section, std::string_view entry, std::int32_t value);
bool writeProfileString(std::string_view section, std::string_view entry, std::string_view value);

// When the profile's file cannot be read whole: sets it aside and keeps
// what could be read (HiveFolder::mendDamaged). For start-up, so that the
// user hears of it before working rather than after the next save.
std::optional<HiveFolder::Mended> mendDamagedProfile();

} // namespace orux::settings
