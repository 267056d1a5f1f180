#include "CBaseDoc.h"

#include "CProjectTree.h"
#include "CSfFft.h"
#include "CSfSon.h"
#include "CSfWav.h"

bool CBaseDoc::onNewDocument()
{
    switch (m_kind) {
    case AnalysisKind::Sonagram: m_item = m_tree.takePendingSonagram(); break;
    case AnalysisKind::Spectrum: m_item = m_tree.takePendingSpectrum(); break;
    case AnalysisKind::Waveform: m_item = m_tree.takePendingWaveform(); break;
    }
    return true;
}
