/*
 * Keeps the frame span of an analysis together with a stack of earlier spans. The constructor
 * takes the first span from the parent's task; changeSpan and restoreSpan then replace it and call
 * relabel last, so the label sees the new values.
 */
#include "CSfAnalysisItem.h"

#include "CSfHead.h"
#include "toolkit/TimeNotation.h"

CSfAnalysisItem::CSfAnalysisItem(CSfBase &parent, SpanLength length, Anchor anchor)
    : m_head(parent.GetHead()), m_parent(anchor == Anchor::SoundFile && m_head ? m_head : &parent)
{
    parent.GetTask(m_parentTask);
    // Frames are unsigned 32-bit; the task keeps them in signed words.
    const auto start = static_cast<std::uint32_t>(m_parentTask.start);
    const auto end = static_cast<std::uint32_t>(m_parentTask.end);
    m_span = {start, end, length == SpanLength::Measured ? end - start : 0,
              static_cast<std::uint32_t>(m_parentTask.channel)};
}

std::string CSfAnalysisItem::frameTime(std::int32_t frame) const
{
    // Without a sound file there is no rate; the notation then shows 0.
    const float sr = m_head ? static_cast<float>(m_head->record().sr) : 0.0f;
    return sfFramesToTime(static_cast<std::uint32_t>(frame), sr, 0);
}

void CSfAnalysisItem::changeSpan(std::uint32_t start, std::uint32_t end, SpanStep step)
{
    // An empty stack gets an entry even for a continued step, so there is a span to return to. New
    // followed by two Continued steps pushes once, and one restoreSpan undoes all three.
    if (step == SpanStep::New || m_previousSpans.empty())
        m_previousSpans.push_back(m_span);
    m_span.start = start;
    m_span.end = end;
    m_span.length = end - start;
    relabel();
}

bool CSfAnalysisItem::restoreSpan()
{
    if (m_previousSpans.empty())
        return false;
    m_span = m_previousSpans.back();
    m_previousSpans.pop_back();
    relabel();
    return true;
}
