/*
 * Labels a waveform item from its span, while GetTask answers from m_parentTask, which the view
 * may have changed since.
 */
#include "CSfWav.h"

#include "resources/son/ItemTexts.h"
#include "toolkit/TextFormat.h"

CSfWav::CSfWav(CSfBase &parent) : CSfAnalysisItem(parent, SpanLength::Measured) { relabel(); }

void CSfWav::relabel()
{
    const SfSpan &shown = span();
    setLabel(QString::fromStdString(formatC(son_item_text::kWavLabel, std::int32_t(shown.channel),
                                            frameTime(std::int32_t(shown.start)).c_str(),
                                            frameTime(std::int32_t(shown.end)).c_str())));
}

void CSfWav::GetTask(SfTask &task) const
{
    // Only four words are copied, so the caller's head-bar pixels and band values stay untouched.
    task.start = m_parentTask.start;
    task.end = m_parentTask.end;
    task.channel = m_parentTask.channel;
    task.flags = m_parentTask.flags;
}
