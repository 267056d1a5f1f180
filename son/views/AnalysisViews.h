// The analysis program's windows put together: the templates of the
// sonagram, spectrum and waveform windows and the head bar's window. UI
// thread only.
#pragma once

#include "AppParts.h"

// The three templates for app: sonagram (CSonFrm with CSonScrollView over
// CSonScrollView2), spectrum (CFftFrm with CFftScrollView over
// CFftScrollView2) and waveform (CWavFrm with CWavScrollView).
AnalysisTemplates analysisTemplates(COruxSonApp &app);

// Gives parts these templates and the head window.
void installAnalysisViews(AppParts &parts);
