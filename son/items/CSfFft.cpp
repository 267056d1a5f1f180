/*
 * Builds a spectrum item from the stored settings and its parent's task. The constructor first
 * sets the record up as owner of buffers it does not have yet; for a band selected in another
 * spectrum, deriveFromBand then switches it to the parent's buffers. The destructor hands the
 * record to the release routine, which goes by that ownership mark.
 */
#include "CSfFft.h"

#include "CSfParam.h"
#include "ParamConversions.h"
#include "resources/son/ItemTexts.h"
#include "toolkit/TextFormat.h"

#include <cmath>

CSfFft::CSfFft(CSfBase &parent, const CSfParam &store)
    : CSfAnalysisItem(parent, SpanLength::Unset), m_params(store.spectrumRecord()),
      m_display(store.spectrumDisplay())
{
    const SfTask &task = m_parentTask;
    m_params.channel = span().channel;
    // The block begins as a single frame even when the task covers a region; the region's end
    // remains in span().
    m_params.startFrame = m_params.endFrame = span().start;
    m_params.selFlags = task.flags;
    m_params.ownsBuffers = 1;
    m_params.spectrum = m_params.work = m_params.smoothed = nullptr;
    m_params.workCount = 0;
    m_params.workPairs = 0;
    // Only a spectrum selects bands; the check keeps another parent from
    // being read as one.
    const auto *source = dynamic_cast<const CSfFft *>(&parent);
    // Runs before the label is made, because it replaces Lfft, which the label prints.
    if ((task.flags & kSfTaskBandSelected) != 0 && source != nullptr)
        deriveFromBand(source->params());

    const std::string start = frameTime(task.start);
    setLabel(QString::fromStdString(
        task.start == task.end
            ? formatC(son_item_text::kFftFrameLabel, task.channel, start.c_str(), m_params.Lfft)
            : formatC(son_item_text::kFftSpanLabel, task.channel, start.c_str(), frameTime(task.end).c_str(),
                      m_params.Lfft)));
}

CSfFft::~CSfFft()
{
    sfReleaseSpecBuffers(m_params);
}

void CSfFft::GetTask(SfTask &task) const
{
    sfRecordBlockTask(m_params, task);
    task.bandLow = m_params.selLowFreq;
    task.bandHigh = m_params.selHighFreq;
    task.bandLowLevel = m_params.selLowLevel;
    task.bandHighLevel = m_params.selHighLevel;
}

void CSfFft::deriveFromBand(const SfSpecParams &source)
{
    const SfTask &task = m_parentTask;
    m_params.Fmin = task.bandLow;
    m_params.Fmax = task.bandHigh;
    m_params.Floor = sfTruncateToInt32(task.bandLowLevel);
    // Magnitude levels can span more than an int.
    m_params.Range = sfTruncateToInt32(std::trunc(static_cast<double>(task.bandHighLevel) - task.bandLowLevel) + 1.0);
    m_display.XScale &= ~kSfAxisAuto;
    m_display.YScale &= ~kSfAxisAuto;
    // Ownership stays with the source, so its buffers are not freed twice. The pointers hold
    // because this item hangs below the source and is deleted before it.
    m_params.ownsBuffers = 0;
    m_params.spectrum = source.spectrum;
    m_params.work = source.work;
    m_params.workCount = source.workCount;
    m_params.workPairs = source.workPairs;
    m_params.smoothed = source.smoothed;
    m_params.CepFreq = source.CepFreq;
    m_params.Lfft = source.Lfft;
    m_params.Lwdw = source.Lwdw;
}
