#include "platform/audio/PulseDeviceList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orux::audio {
namespace {

// Two null sinks both describe their monitors as "Monitor of Null Output";
// a list that shows the same words twice leaves the user guessing.
TEST(PulseDeviceList, EntriesDescribedAlikeAreToldApartByTheirServerNames)
{
    const auto list = std::make_unique<PulseDeviceList>();
    list->add("null.monitor", "Monitor of Null Output", 2);
    list->add("mic", "Microphone", 1);
    list->add("twin.monitor", "Monitor of Null Output", 2);
    list->add("bare", "", 1);
    list->setDefault("twin.monitor");
    std::vector<std::string> names;
    for (const AudioDeviceInfo &info : list->infos())
        names.push_back(info.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Monitor of Null Output (null.monitor)", "Microphone",
                                               "Monitor of Null Output (twin.monitor)", "bare"}));
    EXPECT_TRUE(list->infos()[2].isDefault);
}

} // namespace
} // namespace orux::audio
