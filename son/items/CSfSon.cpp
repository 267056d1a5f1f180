/*
 * Joins the span measured by the base with a private copy of the stored sonagram settings: the
 * label describes the whole span, while tasks report the record's own block.
 */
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
    // Waits for the constructor body, since the label reads m_params.Lfft, which does not exist
    // during base construction.
    relabel();
}

void CSfSon::relabel()
{
    const SfSpan &shown = span();
    setLabel(QString::fromStdString(formatC(son_item_text::kSonLabel, std::int32_t(shown.channel),
                                            frameTime(std::int32_t(shown.start)).c_str(),
                                            frameTime(std::int32_t(shown.end)).c_str(), m_params.Lfft)));
}

void CSfSon::GetTask(SfTask &task) const
{
    sfRecordBlockTask(m_params, task);
}
