#include "DeviceSamples.h"

#include "toolkit/SfChannelReader.h"

#include <cmath>
#include <cstdlib>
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

// The mean of a frame's channels, rounded to the nearest integer with halves
// away from zero; it lies between the smallest and the largest value, so it
// never clips.
template <typename Codec>
std::int32_t meanOf(const unsigned char *frame, int channels)
{
    std::int64_t sum = 0;
    for (int c = 0; c < channels; ++c)
        sum += deviceValue(Codec::decode(frame + c * Codec::bytes));
    std::int64_t mean = sum / channels;
    if (2 * std::llabs(sum % channels) >= channels)
        mean += sum < 0 ? -1 : 1;
    return static_cast<std::int32_t>(mean);
}

void writeLittleEndian(std::byte *at, std::uint32_t bits, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        at[k] = static_cast<std::byte>(bits >> (8 * k));
}

// Writes a stored-width value as a device sample of outBytes bytes.
template <typename Codec>
void writeDeviceSample(std::byte *at, std::int32_t value, int outBytes)
{
    if (outBytes == 1)
        value += 128;
    else if (Codec::bytes == 1)
        value *= 256;
    writeLittleEndian(at, static_cast<std::uint32_t>(value), outBytes);
}

// Converting in place is safe in one direction: device frames no wider than
// stored ones go front to back, wider ones back to front, so a frame is read
// whole before its device frame can overwrite it or one still to be read.
template <typename Convert>
void inPlaceOrder(std::size_t frames, std::size_t storedBytes, std::size_t deviceBytes, Convert convert)
{
    if (deviceBytes <= storedBytes)
        for (std::size_t i = 0; i < frames; ++i)
            convert(i);
    else
        for (std::size_t i = frames; i-- > 0;)
            convert(i);
}

} // namespace

int deviceSampleBytes(int bps, bool widen8)
{
    return bps == 1 && widen8 ? 2 : bps;
}

std::size_t toDeviceFrames(std::byte *block, std::size_t frames, int bps, std::uint32_t fmt, bool widen8,
                           const PlayChannels &channels)
{
    const auto outBytes = static_cast<std::size_t>(deviceSampleBytes(bps, widen8));
    const std::size_t deviceFrame = outBytes * static_cast<std::size_t>(channels.device);
    const auto *in = reinterpret_cast<const unsigned char *>(block);
    const bool known = sfcodec::withCodec(bps, fmt, [&](auto codec) {
        using Codec = decltype(codec);
        const auto sample = [&](std::size_t i, std::int32_t value) {
            writeDeviceSample<Codec>(block + i * outBytes, value, static_cast<int>(outBytes));
        };
        if (!channels.mixed()) {
            const std::size_t count = frames * static_cast<std::size_t>(channels.file);
            inPlaceOrder(count, Codec::bytes, outBytes,
                         [&](std::size_t i) { sample(i, deviceValue(Codec::decode(in + i * Codec::bytes))); });
            return;
        }
        const std::size_t storedFrame = Codec::bytes * static_cast<std::size_t>(channels.file);
        inPlaceOrder(frames, storedFrame, deviceFrame, [&](std::size_t f) {
            const unsigned char *frame = in + f * storedFrame;
            const std::int32_t value = channels.source == kAllChannels
                                           ? meanOf<Codec>(frame, channels.file)
                                           : deviceValue(Codec::decode(frame + channels.source * Codec::bytes));
            for (int d = 0; d < channels.device; ++d)
                sample(f * static_cast<std::size_t>(channels.device) + static_cast<std::size_t>(d), value);
        });
    });
    return known ? frames * deviceFrame : 0;
}
