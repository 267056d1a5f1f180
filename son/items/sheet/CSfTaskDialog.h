// The task dialog "Task" (template 144): start, end and length of a region
// as times. Leaving a field (focus moving on, or Enter) applies its rule
// (TaskRegionRules) and shows the region again; typing alone changes
// nothing. OK applies a field typed but not left, turns a region with its
// end before its start round and closes. UI thread only.
#pragma once

#include "TaskDialogValues.h"

#include <QDialog>
#include <QString>

class QLineEdit;

class CSfTaskDialog : public QDialog {
public:
    CSfTaskDialog(const TaskDialogValues &values, QWidget *parent = nullptr);

    // The region as it stands; after OK the accepted one.
    const TaskDialogValues &values() const { return m_values; }

    void accept() override;

private:
    enum Field { Start, End, Length, FieldCount };

    void leave(Field field);
    void showRegion();
    QString timeText(std::int64_t frames) const;

    TaskDialogValues m_values;
    QLineEdit *m_edits[FieldCount] = {};
    QString m_shown[FieldCount]; // the texts last shown, to tell typing apart
};
