// The monitor's document: it holds nothing; the view owns capture and recording.
#pragma once

class COruxOscDoc {
public:
    // A new monitor document always succeeds.
    bool onNewDocument() { return true; }
};
