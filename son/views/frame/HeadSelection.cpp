/*
 * Writes the region into the sound file's record as signed 32-bit frames; telling the head bar is
 * left to callers.
 */
#include "HeadSelection.h"

#include "CSfAnalysisItem.h"
#include "CSfHead.h"

void publishHeadSelection(CSfAnalysisItem &item, std::int32_t channel)
{
    CSfHead *head = item.GetHead();
    if (!head)
        return;
    SfTask &selection = head->record().task;
    selection.start = std::int32_t(item.span().start);
    selection.end = std::int32_t(item.span().end);
    selection.channel = channel;
}
