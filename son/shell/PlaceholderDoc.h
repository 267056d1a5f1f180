// The document of a placeholder analysis window: it takes the item of its
// kind from the project tree's pending slot while it initialises. The item
// belongs to the tree. UI thread only.
#pragma once

#include "AnalysisTemplates.h"
#include "Document.h"

class CProjectTree;
class CSfBase;

class PlaceholderDoc : public orux::Document {
public:
    PlaceholderDoc(CProjectTree &tree, AnalysisKind kind) : m_tree(tree), m_kind(kind) {}

    // Takes the pending item; a document without one still opens and
    // shows nothing.
    bool onNewDocument() override;

    CSfBase *item() const { return m_item; }
    AnalysisKind kind() const { return m_kind; }

private:
    CProjectTree &m_tree;
    AnalysisKind m_kind;
    CSfBase *m_item = nullptr;
};
