/*
 * Maps each error code to a constant text, with a fallback for values outside the enumeration.
 */
#include "platform/audio/AudioError.h"

#include "resources/audio/AudioTexts.h"

namespace orux::audio {

std::string_view audioErrorText(AudioError error)
{
    // Without a default label, compilers that check enum switches can warn when a new enumerator
    // has no case; the fallback therefore stands after the switch.
    switch (error) {
    case AudioError::None: return audio_text::kNoError;
    case AudioError::NoServer: return audio_text::kNoServer;
    case AudioError::NoAnswer: return audio_text::kNoAnswer;
    case AudioError::BadDevice: return audio_text::kBadDevice;
    case AudioError::BadFormat: return audio_text::kBadFormat;
    case AudioError::DeviceFailed: return audio_text::kDeviceFailed;
    case AudioError::Disconnected: return audio_text::kDisconnected;
    case AudioError::NotOpen: return audio_text::kNotOpen;
    case AudioError::BadBlock: return audio_text::kBadBlock;
    }
    // A code made by a cast from an int that names no error.
    return audio_text::kUnknownError;
}

} // namespace orux::audio
