// A sonagram analysis: the region of one channel that its window shows as a
// grey-level time-frequency image with the RMS curve beneath. Made by
// "Insert Son" from a sound file or another analysis; it always hangs below
// the sound file. UI thread only.
#pragma once

#include "CSfAnalysisItem.h"
#include "SfRmsRecord.h"
#include "SfSpecParams.h"

class CSfParam;

class CSfSon : public CSfAnalysisItem {
public:
    // Copies the store's sonagram record as it is now; the record's block
    // starts collapsed at the parent task's start. Labelled
    // "SON: <channel>, <start>_<end> <Lfft>".
    CSfSon(CSfBase &parent, const CSfParam &store);

    // The block the view shows (start and end frame), its channel and its
    // cursor flags; nothing else is written.
    void GetTask(SfTask &task) const override;
    int GetType() const override { return Son; }

    // The item's own settings and the sonagram view's working values.
    SfSpecParams &params() { return m_params; }
    const SfSpecParams &params() const { return m_params; }
    // The RMS curve shared by the sonagram view and its RMS pane.
    SfRmsRecord &rms() { return m_rms; }
    const SfRmsRecord &rms() const { return m_rms; }

private:
    void relabel() override;

    SfSpecParams m_params;
    SfRmsRecord m_rms;
};
