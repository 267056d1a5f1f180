// The monitor's single-document frame: menus, toolbar, status bar with the
// lock indicators, the commands with their enable and mark rules, printing
// of the static frame, and the view in its middle.
#pragma once

#include "osc/COruxOscDoc.h"
#include "resources/osc/OscFrameTexts.h"

#include <QMainWindow>

#include <memory>

class COruxOscView;
class QAction;
class QMenu;
class QPrinter;

class CSDKMainFrame final : public QMainWindow {
public:
    explicit CSDKMainFrame(std::unique_ptr<COruxOscDoc> document, QWidget *parent = nullptr);
    ~CSDKMainFrame() override;

    COruxOscView *view() const { return m_view; }
    // The action of command number id, or null.
    QAction *command(int id) const;
    // Applies the enable and mark rules to every command.
    void updateCommands();

protected:
    // Stops capture and settles an unsaved recording while the window still
    // shows; a dismissed question keeps the window open and the recording.
    void closeEvent(QCloseEvent *event) override;
    // Keeps the size and position the user leaves the frame at for the next opening.
    void hideEvent(QHideEvent *event) override;

private:
    QAction *addCommand(const osc_text::Command &command);
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    QPrinter *printer();
    void print();
    void printPreview();
    void printSetup();
    void paintPages(QPrinter *printer);
    void about();

    std::unique_ptr<COruxOscDoc> m_document;
    COruxOscView *m_view;
    std::unique_ptr<QPrinter> m_printer;
};
