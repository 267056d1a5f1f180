// What a time view publishes to the head bar when it becomes active: its
// item's region and a channel become the sound file's head selection. UI
// thread only.
#pragma once

#include <cstdint>

class CSfAnalysisItem;

// Copies item's start and end and channel into the head selection of
// item's sound file; nothing when it has none.
void publishHeadSelection(CSfAnalysisItem &item, std::int32_t channel);
