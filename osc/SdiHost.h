// What a host program offers a library that brings its own document type:
// a place for one single-document template, found through the application
// object (the host's QApplication also derives from SdiHost). Header only,
// so that host and library share it without exporting anything.
#pragma once

#include <QString>

#include <memory>

class QMainWindow;

namespace osc {

class SdiTemplate {
public:
    virtual ~SdiTemplate() = default;
    virtual int resourceId() const = 0;
    // "\n"-separated fields: window title, document name, new-file name, ...
    virtual QString documentString() const = 0;
    // Makes a new document with its frame and view; the frame (deleted when
    // closed), or null when the document could not be made.
    virtual QMainWindow *openNewDocument() = 0;
};

class SdiHost {
public:
    virtual ~SdiHost() = default;
    virtual void addDocTemplate(std::unique_ptr<SdiTemplate> docTemplate) = 0;
};

} // namespace osc
