// What every program says about its command line, in the GNU form.
#pragma once

namespace orux_cli_text {

// "OruxSon (Orux) 1.1.25"
inline constexpr const char *kVersionPrefix = " (Orux) ";
// Program, option, program: one line on standard error, exit status 2.
inline constexpr const char *kUnknownOption = "%s: unrecognized option '%s' (try '%s --help')\n";
inline constexpr const char *kMissingValue = "%s: option '%s' requires an argument (try '%s --help')\n";

} // namespace orux_cli_text
