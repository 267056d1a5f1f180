/*
 * Both functions hold a scope object that puts the calling thread into the "C" locale and restores
 * its earlier one on return, leaving other threads alone.
 */
#include "TextFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Switches the calling thread to the "C" locale for its lifetime.
class CLocaleScope {
public:
    CLocaleScope()
        : m_previous(uselocale(cLocale()))
    {
    }
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return locale;
    }
    locale_t m_previous;
};

} // namespace

std::string formatC(const char *format, ...)
{
    const CLocaleScope cLocale;
    va_list args;
    va_start(args, format);
    va_list measure;
    // The measuring pass uses up its va_list, so it gets a copy and args stays fresh for the
    // writing pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The extra byte is for the terminator, which lands on the string's own closing null.
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}

double parseDoubleC(const char *text)
{
    const CLocaleScope cLocale;
    return std::strtod(text, nullptr);
}
