// The project tree: the program's only list of open sound files and their
// analyses. Each opened sound file is a root; each analysis hangs below the
// node it was made from. The tree owns every item. Selecting a node brings
// its analysis window to the front and makes its sound file the current one;
// deleting a node closes the windows of that node and everything below it.
// UI thread only.
#pragma once

#include "AnalysisTemplates.h"

#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

class COruxSonApp;
class CSfBase;
class CSfFft;
class CSfHead;
class CSfSon;
class CSfWav;
class ProjectNode;

class CProjectTree : public QTreeWidget {
public:
    CProjectTree(COruxSonApp &app, QWidget *parent = nullptr);
    ~CProjectTree() override;

    // Opens a sound file into the tree: the path name (made absolute), or
    // the one chosen in the sound-file chooser when name is empty. A file
    // that is open already is selected instead. On success the path heads
    // the recent-file list and a new root, labelled with the path shortened
    // to its last 25 characters, is selected. On failure the path leaves the
    // recent-file list. 1 on success, 0 otherwise.
    int open(const QString &name = {});

    // The node of item, searched depth-first from the first root; null when
    // none holds it.
    QTreeWidgetItem *find(const CSfBase *item) const;
    // The root whose sound file is the file at path (same real path, or the
    // same file reached by another name); null when none.
    QTreeWidgetItem *findFile(const QString &path) const;
    // The item of node; null for none.
    static CSfBase *itemOf(const QTreeWidgetItem *node);
    // item's node shows its label as it is now; nothing without a node.
    void showLabel(const CSfBase *item);

    // Inserts an analysis of parent: a sonagram below parent's sound file,
    // a spectrum or a waveform below parent itself; opens its window
    // through the template of its kind and titles it with the label. An
    // item with nothing to analyse is refused with "You have to define a
    // task!". 1 on success, 0 otherwise (also without a node for parent).
    int insertSonagram(CSfBase *parent);
    int insertSpectrum(CSfBase *parent);
    int insertWaveform(CSfBase *parent);

    // Makes item's sound file the current one, brings item's window (when
    // it still exists) to the front, and gives the tree the focus.
    void activate(CSfBase *item);
    // Selects item's node, which activates it; nothing without a node.
    void selectItem(CSfBase *item);
    // The same for the window of item that has just become active: the tree
    // follows it but leaves the keyboard and the window's pane alone.
    void followWindow(CSfBase *item);
    // Deletes item's node and everything below it: the windows below are
    // closed, their items freed; item itself is freed once its own window
    // (which is closing) is gone. Nothing without a node.
    void removeItem(CSfBase *item);
    // The Delete key: deletes the selected node with everything below it and
    // tidies the task region of the file selected afterwards.
    void deleteSelected();

    // The sound file of the most recently activated node; null when none.
    CSfHead *currentHead() const { return m_currentHead; }

    // The item waiting for the document of its kind; taking it empties the
    // slot, so no second document can show the same item.
    CSfSon *takePendingSonagram();
    CSfFft *takePendingSpectrum();
    CSfWav *takePendingWaveform();

    // Told after every change of the nodes or of the current sound file.
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    struct Taken {
        std::unique_ptr<CSfBase> item;
        QPointer<QWidget> window; // null once closed
    };
    enum class OwnItem { FreeNow, FreeWhenWindowGone };

    void selectionMoved(QTreeWidgetItem *current);
    // Brings item's window and pane to the front and focuses the tree.
    void bringForward(CSfBase *item);
    bool treeKey(QKeyEvent *event);
    int insertAnalysis(AnalysisKind kind, CSfBase *parent);
    void bindWindow(ProjectNode &node, QWidget *window);
    void windowGone(CSfBase *item);
    void removeSubtree(QTreeWidgetItem *node, OwnItem own);
    void takeItems(QTreeWidgetItem *node, std::vector<Taken> &taken);
    void clearTaskOfSelectedFile(bool onlyWithoutChildren);
    void repaintHead();
    void notifyChanged();

    COruxSonApp &m_app;
    QList<QIcon> m_images; // image list, bitmap 131
    CSfHead *m_currentHead = nullptr;
    CSfSon *m_pendingSonagram = nullptr;
    CSfFft *m_pendingSpectrum = nullptr;
    CSfWav *m_pendingWaveform = nullptr;
    bool m_clicked = false;
    bool m_followingWindow = false; // set while followWindow selects
    // Items of removed nodes whose windows are still closing.
    std::vector<std::unique_ptr<CSfBase>> m_closing;
    std::function<void()> m_changed;
};
