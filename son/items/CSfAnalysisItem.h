// What every analysis item (sonagram, spectrum, waveform) keeps of the item
// it was made from: the node it hangs below in the project tree, the sound
// file both belong to, the parent's task region at creation and the frame
// span it gives. UI thread only.
#pragma once

#include "CSfBase.h"
#include "SfSpan.h"

#include <cstdint>
#include <string>
#include <vector>

class CSfAnalysisItem : public CSfBase {
public:
    // The sound file of the parent; null when the parent has none. Not owned.
    CSfHead *GetHead() override { return m_head; }

    // The item this one hangs below in the project tree, which deletes this
    // item before it: the item it was made from, but for a sonagram the
    // sound file (a sonagram made from another analysis outlives that
    // analysis). Not owned.
    CSfBase *parent() const { return m_parent; }
    // The parent's task region as GetTask reported it at creation (a
    // waveform's view keeps its block state in it afterwards).
    const SfTask &parentTask() const { return m_parentTask; }
    // Start, end, length (frames) and channel of the analysed region.
    const SfSpan &span() const { return m_span; }
    // How a span change counts for going back: a step of its own, or part of
    // the step before it (several wheel notches in a row are one step).
    enum class SpanStep { New, Continued };
    // The item shows frames start ... end (start <= end) of its channel from
    // now on. A new step keeps the span it had to go back to.
    void changeSpan(std::uint32_t start, std::uint32_t end, SpanStep step);
    // Back to the span before the last step; false when there is none.
    bool restoreSpan();

protected:
    // Sets the label from the span as it is now; called when the span
    // changes. The base has no label of its own.
    virtual void relabel() {}

    enum class SpanLength { Measured, Unset };
    // Where the item hangs: below the item it was made from, or below that
    // item's sound file (when it has one).
    enum class Anchor { Source, SoundFile };

    // Takes the parent's sound file and task region; the span gets the task's
    // start, end and channel, and its length end - start when Measured.
    CSfAnalysisItem(CSfBase &parent, SpanLength length, Anchor anchor = Anchor::Source);

    // Compact time text of a task frame at the sound file's sampling rate.
    std::string frameTime(std::int32_t frame) const;

    SfTask m_parentTask;

private:
    CSfHead *m_head;
    CSfBase *m_parent;
    SfSpan m_span;
    std::vector<SfSpan> m_previousSpans; // the latest last
};
