// The three document templates of the analysis windows (sonagram, spectrum,
// waveform), made once at start-up, and the pending-item hand-over: before
// asking a template for a window, the project tree stores the new item in
// the pending slot of its kind, and the document takes it while it
// initialises. UI thread only.
#pragma once

#include "DocTemplate.h"

#include <functional>
#include <memory>

class ViewHost;

enum class AnalysisKind { Sonagram, Spectrum, Waveform };

struct AnalysisTemplates {
    std::unique_ptr<orux::DocTemplate> sonagram;
    std::unique_ptr<orux::DocTemplate> spectrum;
    std::unique_ptr<orux::DocTemplate> waveform;

    orux::DocTemplate *of(AnalysisKind kind) const
    {
        switch (kind) {
        case AnalysisKind::Sonagram: return sonagram.get();
        case AnalysisKind::Spectrum: return spectrum.get();
        case AnalysisKind::Waveform: break;
        }
        return waveform.get();
    }
};

// Makes the three templates for host, in the order sonagram, spectrum,
// waveform. Their documents take their items from the host's pending slots.
using AnalysisTemplatesFactory = std::function<AnalysisTemplates(ViewHost &host)>;
