#include "CSfSon.h"

#include "CSfParam.h"
#include "resources/son/ItemTexts.h"
#include "toolkit/TextFormat.h"

CSfSon::CSfSon(CSfBase &parent, const CSfParam &store)
    : CSfAnalysisItem(parent, SpanLength::Measured, Anchor::SoundFile), m_params(store.sonagramRecord())
{
    m_params.channel = span().channel;
    m_params.startFrame = span().start;
    m_params.endFrame = span().start;
    setLabel(QString::fromStdString(formatC(son_item_text::kSonLabel, m_parentTask.channel,
                                            frameTime(m_parentTask.start).c_str(),
                                            frameTime(m_parentTask.end).c_str(), m_params.Lfft)));
}

void CSfSon::GetTask(SfTask &task) const
{
    sfRecordBlockTask(m_params, task);
}
