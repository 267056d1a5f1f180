// The analysis program's windows put together: the templates of the
// sonagram, spectrum and waveform windows and the head bar's window. UI
// thread only.
#pragma once

#include "AnalysisTemplates.h"
#include "HeadWindowPort.h"

// The three templates for host: sonagram (CSonFrm with CSonScrollView over
// CSonScrollView2), spectrum (CFftFrm with CFftScrollView over
// CFftScrollView2) and waveform (CWavFrm with CWavScrollView).
AnalysisTemplates analysisTemplates(ViewHost &host);

// The head bar's window for host inside bar.
HeadWindowPort *analysisHeadWindow(ViewHost &host, QWidget *bar);
