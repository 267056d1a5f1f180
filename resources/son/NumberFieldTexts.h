// The standard messages of the analysis program's whole-number fields
// (warning icon), shared by its dialogs.
#pragma once

namespace son_number_field {

inline constexpr const char *kEnterInteger = "Please enter an integer.";
// %1 and %2: the smallest and largest value allowed.
inline constexpr const char *kEnterIntegerBetween = "Please enter an integer between %1 and %2.";

} // namespace son_number_field
