// A document template: makes a document of one kind with its frame and
// views inside the multiple-document area. All templates of a program may
// share one resource set (menu, icon, document string). UI thread only.
#pragma once

#include "ChildFrame.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QMdiArea;

namespace orux {

class Document;

class DocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using FrameFactory = std::function<std::unique_ptr<ChildFrame>(std::unique_ptr<Document>)>;

    // documentString: "\n"-separated fields (window title, document name,
    // new-file name, filter, extension, type id, type name). icon: the
    // frames' window icon.
    DocTemplate(int resourceId, QString documentString, QIcon icon, DocumentFactory makeDocument,
                FrameFactory makeFrame, ChildFrame::ViewFactory makeView);

    int resourceId() const { return m_resourceId; }
    // Field field (0-based) of the document string; empty when missing.
    QString documentString(int field) const;

    // Makes a document and runs its new-document step, then its frame and
    // views in area, titled with the document name and a running number,
    // then runs the views' initial update and shows the frame at three
    // quarters of the area's visible size, cascaded below the frame opened
    // before it and wholly inside the visible area, active. Returns the document (owned by
    // its frame) or null when a step failed; nothing is then left behind.
    Document *openNewDocument(QMdiArea &area);

private:
    int m_resourceId;
    QString m_documentString;
    QIcon m_icon;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ChildFrame::ViewFactory m_makeView;
    int m_untitledCount = 0;
};

} // namespace orux
