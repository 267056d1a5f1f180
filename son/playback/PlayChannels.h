// Which channels of a sound file a playback sends to the output device.
// While the device has room for every channel, all play as stored. On a
// device with fewer channels each frame becomes one value, heard on every
// device channel: the channel a view shows, or, for a request of the whole
// file, the mean of all channels (it cannot clip, and it assumes no speaker
// layout the file may not have). Pure, any thread.
#pragma once

// The channel of a play request that asks for every channel of the file.
inline constexpr int kAllChannels = -1;

struct PlayChannels {
    int file = 1;              // channels of a stored frame, >= 1
    int device = 1;            // channels of a device frame: file, or 1 ... file - 1
    int source = kAllChannels; // device < file: the 0-based file channel heard, or kAllChannels for the mean

    bool mixed() const { return device < file; }
};

// The channels for a file of fileChannels (>= 1) on a device that takes up to
// deviceChannels; requested is a 0-based channel or kAllChannels, and a
// channel the file lacks counts as kAllChannels.
PlayChannels playChannels(int fileChannels, int deviceChannels, int requested);
