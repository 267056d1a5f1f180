/*
 * Checks the texts that audioErrorText gives for error codes, both listed ones and a number
 * outside the list.
 */
#include "platform/audio/AudioError.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace orux::audio {
namespace {

// A message box shows these texts; each code must say something of its own.
TEST(AudioErrorText, EveryCodeHasItsOwnText)
{
    const AudioError codes[] = {AudioError::None,         AudioError::NoServer,     AudioError::NoAnswer,  AudioError::BadDevice,
                                AudioError::BadFormat,    AudioError::DeviceFailed, AudioError::Disconnected,
                                AudioError::NotOpen,      AudioError::BadBlock};
    std::set<std::string_view> texts;
    for (const AudioError code : codes) {
        const std::string_view text = audioErrorText(code);
        EXPECT_FALSE(text.empty()) << static_cast<int>(code);
        texts.insert(text);
    }
    // The set drops equal texts, so two codes sharing one would leave 8 entries against 9 codes.
    EXPECT_EQ(texts.size(), std::size(codes));
}

TEST(AudioErrorText, UnknownCodeStillHasText)
{
    // 1000 matches none of the codes listed above; its text must not be mistaken for that of None.
    const std::string_view text = audioErrorText(static_cast<AudioError>(1000));
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text, audioErrorText(AudioError::None));
}

} // namespace
} // namespace orux::audio
