/*
 * Plays the samples behind a spectrum by handing the item's record, a frame range and the analysed
 * channel to the host's player. Without a player or a head it does nothing.
 */
#include "FftPlayback.h"

#include "CSfFft.h"
#include "CSfHead.h"
#include "CSfPlay.h"
#include "HeadWindowPort.h"
#include "ViewHost.h"

void playSpectrumFrames(ViewHost &host, CSfFft &item, QObject *positions)
{
    CSfPlay *player = host.soundPlayer();
    const CSfHead *head = item.GetHead();
    if (!player || !head)
        return;
    const SfSpecParams &p = item.params();
    const SfSpan &span = item.span();
    // The analysed channel is what plays where the device cannot take them all.
    const int channel = static_cast<int>(span.channel);
    // An empty span has no length of its own, so the transform length supplies one: start 1000
    // with Lfft 512 plays frames 1000 to 1512.
    if (span.start == span.end) {
        player->play(head->record(), span.start, span.start + std::uint32_t(p.Lfft), nullptr, nullptr, false,
                     channel);
        return;
    }
    HeadWindowPort *headPort = host.headPort();
    player->play(head->record(), p.startFrame, p.endFrame, headPort ? headPort->headWindow() : nullptr, positions,
                 false, channel);
}
