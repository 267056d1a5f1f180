// The document of an analysis window: it holds the item the window shows,
// taken from the host's pending slot of its kind when the document is
// initialised. The item belongs to the project tree. UI thread only.
#pragma once

#include "AnalysisTemplates.h"
#include "Document.h"

class CSfBase;
class ViewHost;

class CBaseDoc : public orux::Document {
public:
    CBaseDoc(ViewHost &host, AnalysisKind kind) : m_host(host), m_kind(kind) {}

    // Takes the pending item of the document's kind; a document without one
    // still opens, and its views show nothing.
    bool onNewDocument() override;

    // Null until initialised, and when the tree had no pending item.
    CSfBase *item() const { return m_item; }

private:
    ViewHost &m_host;
    AnalysisKind m_kind;
    CSfBase *m_item = nullptr;
};
