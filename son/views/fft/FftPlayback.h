// F4 in either pane of a spectrum window: the analysed frames through the
// program's player. UI thread only.
#pragma once

class CSfFft;
class QObject;
class ViewHost;

// A single frame (start == end) plays its Lfft frames without play
// positions; a region plays the record's start to end frame with the head
// window and positions (when not null) receiving play positions.
void playSpectrumFrames(ViewHost &host, CSfFft &item, QObject *positions);
