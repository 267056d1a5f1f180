// The program's windows for the head window's tests while the other
// analysis windows are not all built: the head window alone.
#include "AnalysisViews.h"

#include "CHeadWnd.h"

void installAnalysisViews(AppParts &parts) { parts.headWindow = makeHeadWindow; }
