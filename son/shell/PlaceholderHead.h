// The head window until the real overview lands: a white window that names
// the current sound file. Its task command edits the file's head selection
// through the task dialog hook; information and method do nothing. UI thread
// only.
#pragma once

#include "HeadWindowPort.h"

class PlaceholderHead : public QWidget, public HeadWindowPort {
public:
    PlaceholderHead(COruxSonApp &app, QWidget *bar);

    QWidget *headWindow() override { return this; }
    void showInfo() override {}
    CSfBase *runTask() override;
    void setMethod(std::int32_t) override {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    COruxSonApp &m_app;
};
