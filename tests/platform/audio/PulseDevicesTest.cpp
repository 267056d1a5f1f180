/*
 * Runs PulseBackend against a live server and checks what it lists and what it refuses to open.
 * The first test looks up the null sink and its monitor by name, then asks for the default device
 * directly and expects the same one. The second goes through a table of bad requests and checks
 * that each leaves nothing behind.
 */
#include "EventLog.h"
#include "platform/audio/PulseBackend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orux::audio {
namespace {

// The private test server has one null sink, whose monitor is the default source.
constexpr const char *kSinkName = "Null Output";
constexpr const char *kMonitorName = "Monitor of Null Output";

TEST(PulseDevices, ListsTheNullSinkAndItsMonitorAsDefaults)
{
    PulseBackend backend;
    const struct {
        AudioDirection direction;
        const char *name;
    } cases[] = {{AudioDirection::Output, kSinkName}, {AudioDirection::Input, kMonitorName}};
    for (const auto &row : cases) {
        const std::vector<AudioDeviceInfo> list = backend.devices(row.direction);
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const AudioDeviceInfo &info) { return info.name == row.name; });
        ASSERT_NE(found, list.end()) << row.name;
        EXPECT_TRUE(found->isDefault) << row.name;
        EXPECT_EQ(found->maxChannels, 2) << row.name;
        AudioDeviceInfo info;
        // kDefaultDevice takes the place of a list index here, so the lookup must agree with the
        // entry flagged isDefault.
        ASSERT_EQ(backend.deviceInfo(row.direction, kDefaultDevice, info), AudioError::None);
        EXPECT_EQ(info.name, row.name);
    }
}

TEST(PulseDevices, FailedOpensGiveCodesWithTexts)
{
    PulseBackend backend;
    // List indices run from 0 to size - 1, so the size itself is the first index out of range:
    // with one output, that is 1.
    const int pastTheList = static_cast<int>(backend.devices(AudioDirection::Output).size());
    const struct {
        const char *why;
        AudioDirection direction;
        int device;
        PcmFormat format;
        AudioError expected;
    } cases[] = {
        {"output index past the list", AudioDirection::Output, pastTheList, {44100, 2, 16}, AudioError::BadDevice},
        {"input index 99", AudioDirection::Input, 99, {44100, 2, 16}, AudioError::BadDevice},
        {"negative index", AudioDirection::Output, -5, {44100, 2, 16}, AudioError::BadDevice},
        {"12-bit samples", AudioDirection::Output, kDefaultDevice, {44100, 2, 12}, AudioError::BadFormat},
        {"no channels", AudioDirection::Input, 0, {44100, 0, 16}, AudioError::BadFormat},
    };
    for (const auto &row : cases) {
        // A fresh log and empty pointers for each row keep one case's leftovers from hiding or
        // faking another's.
        EventLog log;
        std::unique_ptr<AudioOutput> output;
        std::unique_ptr<AudioInput> input;
        const AudioError error = row.direction == AudioDirection::Output
                                     ? backend.openOutput(row.device, row.format, log, output)
                                     : backend.openInput(row.device, row.format, log, input);
        EXPECT_EQ(error, row.expected) << row.why;
        EXPECT_FALSE(audioErrorText(error).empty()) << row.why;
        // A row opens just one direction, so the other pointer is null anyway and one check serves
        // both.
        EXPECT_FALSE(output || input) << row.why;
        EXPECT_TRUE(log.entries().empty()) << row.why;
    }
}

} // namespace
} // namespace orux::audio
