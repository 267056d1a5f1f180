// Opening sound files into the project tree.
#include "CMainFrame.h"
#include "COruxSonApp.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "MessageBox.h"
#include "ProjectNode.h"
#include "SameFile.h"
#include "SoundFileTexts.h"
#include "resources/son/CommandIds.h"
#include "toolkit/ShortPath.h"

#include <QDir>
#include <QFile>

namespace {
// A sound file's label shows at most this many characters of its path.
constexpr int kLabelChars = 25;
} // namespace

// Opens the named file, or one the user chooses when name is empty. Returns 1 when the file is in
// the tree afterwards, newly added or found there, and 0 after a cancel or failure.
int CProjectTree::open(const QString &name)
{
    auto head = std::make_unique<CSfHead>(m_app.soundFileDialogs());
    head->applyDefaults();
    if (name.isEmpty()) {
        if (!head->chooseFile())
            return 0;
    } else if (!head->setFileName(QDir::current().absoluteFilePath(name))) {
        orux::messageBox(QString::fromUtf8(soundfile_text::kPathTooLong), orux::MessageIcon::Error);
        m_app.recentFiles().remove(name);
        return 0;
    }
    // Read back from the record, so chosen and named files continue with the same form of path.
    const QString path = QFile::decodeName(head->record().name);

    // A file already open is selected, not loaded twice; the new head is freed on return.
    if (QTreeWidgetItem *root = findFile(path)) {
        setCurrentItem(root);
        return 1;
    }

    CMainFrame *frame = m_app.mainFrame();
    // The overview is made on this thread, before the next paint.
    head->setProgressText([frame](const QString &text) { frame->showProgressNow(text); });
    // The overview is prepared only if opening succeeded.
    if (!head->openFile() || !head->prepareOverview()) {
        m_app.recentFiles().remove(path);
        notifyChanged();
        return 0;
    }
    m_app.recentFiles().add(path);
    QWidget *headWindow = frame->headPort() ? frame->headPort()->headWindow() : nullptr;
    head->bindHeadBar(headWindow);
    head->setLabel(QString::fromStdString(sfShortPath(path.toStdString(), kLabelChars)));
    // ProjectNode reads the label in its constructor and takes over the head, so the label and the
    // head bar must be set before this line.
    auto *node = new ProjectNode(std::move(head), m_images.value(son_id::kImageSoundFile));
    node->setWindow(headWindow);
    addTopLevelItem(node);
    node->setExpanded(true);
    setCurrentItem(node);
    notifyChanged();
    return 1;
}

// Searches top-level nodes only, which is where open() puts sound files.
QTreeWidgetItem *CProjectTree::findFile(const QString &path) const
{
    for (int k = 0; k < topLevelItemCount(); ++k) {
        QTreeWidgetItem *root = topLevelItem(k);
        const auto *head = dynamic_cast<const CSfHead *>(itemOf(root));
        if (head && sameFile(QFile::decodeName(head->record().name), path))
            return root;
    }
    return nullptr;
}
