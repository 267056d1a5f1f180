#include "PlayChannels.h"

#include <algorithm>

PlayChannels playChannels(int fileChannels, int deviceChannels, int requested)
{
    PlayChannels channels;
    channels.file = fileChannels;
    // A device that tells no channel count still plays one.
    channels.device = std::clamp(deviceChannels, 1, fileChannels);
    channels.source = requested >= 0 && requested < fileChannels ? requested : kAllChannels;
    return channels;
}
