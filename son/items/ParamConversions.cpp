#include "ParamConversions.h"

#include "resources/son/ParamProfile.h"
#include "toolkit/TextFormat.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

// Converting a float outside the target's range is undefined, so the value is
// clamped first; bounds are exact doubles of the integer limits.
template <typename Int>
Int truncateClamped(double value)
{
    if (std::isnan(value))
        return 0;
    const double low = static_cast<double>(std::numeric_limits<Int>::min());
    const double high = static_cast<double>(std::numeric_limits<Int>::max());
    return static_cast<Int>(std::trunc(std::fmax(low, std::fmin(high, value))));
}

// Qt takes the user's LC_NUMERIC on Unix; stored texts always use '.'.
locale_t cNumericLocale()
{
    static const locale_t locale = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

float sfStoredHertz(std::int32_t stored)
{
    return static_cast<float>(static_cast<std::uint32_t>(stored));
}

std::int32_t sfHertzToStored(float hertz)
{
    return static_cast<std::int32_t>(truncateClamped<std::uint32_t>(hertz));
}

std::int32_t sfTruncateToInt32(double value)
{
    return truncateClamped<std::int32_t>(value);
}

double sfLeadingNumber(const std::string &text)
{
    const double value = ::strtod_l(text.c_str(), nullptr, cNumericLocale());
    return std::isfinite(value) ? value : 0.0;
}

std::string sfRealText(double value)
{
    return formatC(son_param::kRealTextFormat, value);
}
