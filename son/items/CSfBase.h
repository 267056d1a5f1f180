// Base of every project-tree item: an opened sound file or an analysis of it.
// Items are plain in-memory objects owned by the project tree; UI thread only.
#pragma once

#include "SfTask.h"

#include <QString>

class QWidget;
class CSfHead;

class CSfBase {
public:
    // Type codes returned by GetType.
    enum Type : int { Base = -1, Head = 0, Ana = 1, Son = 2, Fft = 3, Rms = 4, Wav = 5 };

    CSfBase() = default;
    CSfBase(const CSfBase &) = delete;
    CSfBase &operator=(const CSfBase &) = delete;
    virtual ~CSfBase() = default;

    // The sound file the item belongs to; null for the base.
    virtual CSfHead *GetHead() { return nullptr; }
    // Writes the item's current task region into task; the base writes nothing.
    virtual void GetTask(SfTask &task) const { (void)task; }
    virtual int GetType() const { return Base; }

    QString label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }

    // The window that shows the item (first view of its document, or the
    // head bar for a sound file); null until bound. Not owned.
    QWidget *window() const { return m_window; }
    void setWindow(QWidget *window) { m_window = window; }

private:
    QWidget *m_window = nullptr;
    QString m_label;
};
