#include "DeviceSamples.h"

#include "toolkit/SfChannelReader.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// A decoded value of the stored width (float samples already scaled by 2^31)
// as the signed integer written to the device.
template <typename Value>
std::int32_t deviceValue(Value value)
{
    if constexpr (std::is_floating_point_v<Value>) {
        constexpr float top = 2147483648.0f; // 2^31, one past the largest int32
        if (std::isnan(value))
            return 0;
        if (value >= top)
            return std::numeric_limits<std::int32_t>::max();
        if (value <= -top)
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(value);
    } else {
        return value;
    }
}

void writeLittleEndian(std::byte *at, std::uint32_t bits, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        at[k] = static_cast<std::byte>(bits >> (8 * k));
}

} // namespace

int deviceSampleBytes(int bps, bool widen8)
{
    return bps == 1 && widen8 ? 2 : bps;
}

std::size_t toDeviceSamples(std::byte *block, std::size_t count, int bps, std::uint32_t fmt, bool widen8)
{
    const int outBytes = deviceSampleBytes(bps, widen8);
    const auto *in = reinterpret_cast<const unsigned char *>(block);
    // Device samples are never narrower than stored ones, so working from the
    // last sample backwards never overwrites a sample not yet read.
    const bool known = sfcodec::withCodec(bps, fmt, [&](auto codec) {
        using Codec = decltype(codec);
        for (std::size_t i = count; i-- > 0;) {
            std::int32_t value = deviceValue(Codec::decode(in + i * Codec::bytes));
            if (outBytes == 1)
                value += 128;
            else if (Codec::bytes == 1)
                value *= 256;
            writeLittleEndian(block + i * static_cast<std::size_t>(outBytes), static_cast<std::uint32_t>(value),
                              outBytes);
        }
    });
    return known ? count * static_cast<std::size_t>(outBytes) : 0;
}
