#include "CSfWav.h"

#include "resources/son/ItemTexts.h"
#include "toolkit/TextFormat.h"

CSfWav::CSfWav(CSfBase &parent) : CSfAnalysisItem(parent, SpanLength::Measured)
{
    setLabel(QString::fromStdString(formatC(son_item_text::kWavLabel, m_parentTask.channel,
                                            frameTime(m_parentTask.start).c_str(),
                                            frameTime(m_parentTask.end).c_str())));
}

void CSfWav::GetTask(SfTask &task) const
{
    task.start = m_parentTask.start;
    task.end = m_parentTask.end;
    task.channel = m_parentTask.channel;
    task.flags = m_parentTask.flags;
}
