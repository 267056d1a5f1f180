/*
 * Cleans raw metadata bytes into one displayable line: it cuts them at the first NUL, copies them
 * character by character as validSequence measures them, and trims the result last.
 */
#include "MetadataString.h"

#include <cstring>

namespace {

constexpr const char *kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Length of the valid UTF-8 sequence at p (at most left bytes), 0 when the
// bytes there are not one: overlong forms, surrogates and values past
// U+10FFFF count as invalid.
size_t validSequence(const unsigned char *p, size_t left)
{
    const unsigned char c = p[0];
    size_t n = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0, a second byte below A0 would be an overlong form; after ED, one above 9F would
        // encode a surrogate.
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // After F0, a second byte below 90 would be overlong; after F4, one above 8F would pass
        // U+10FFFF.
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so p[1] is read only when it exists.
    if (n > left || p[1] < low || p[1] > high)
        return 0;
    for (size_t k = 2; k < n; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF)
            return 0;
    }
    return n;
}

} // namespace

std::string metadataLine(const unsigned char *bytes, size_t size)
{
    if (bytes == nullptr)
        return {};
    if (const void *nul = std::memchr(bytes, 0, size))
        size = static_cast<size_t>(static_cast<const unsigned char *>(nul) - bytes);
    std::string out;
    out.reserve(size);
    for (size_t at = 0; at < size;) {
        const size_t n = validSequence(bytes + at, size - at);
        // A bad sequence costs one byte and reading resumes at the next: E2 82 41 becomes two
        // replacement characters and an "A".
        if (n == 0) {
            out += kReplacement;
            ++at;
        } else if (n == 1 && (bytes[at] < 0x20 || bytes[at] == 0x7F)) {
            out += ' ';
            ++at;
        } else {
            out.append(reinterpret_cast<const char *>(bytes + at), n);
            at += n;
        }
    }
    // Trimming after the conversion also removes control characters at the ends, which are spaces
    // by now.
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string metadataLine(const std::string &bytes)
{
    return metadataLine(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}
