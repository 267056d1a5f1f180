// The application object as the analysis windows' host: each request goes
// to the main frame, the project tree or the player, and does nothing once
// the main window has gone.
#include "COruxSonApp.h"

#include "CCommandTable.h"
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "CProjectTree.h"
#include "CSfFft.h"
#include "CSfSon.h"
#include "CSfWav.h"
#include "ShellIcons.h"
#include "ValueExport.h"
#include "WindowPicture.h"

// Tested before every use of tree() here, while requests that the frame answers itself need only
// m_frame.
bool COruxSonApp::hostAlive() const { return m_frame && m_frame->projectBar(); }

void COruxSonApp::setInfoText(const QString &text)
{
    if (m_frame)
        m_frame->setInfoText(text);
}

QString COruxSonApp::infoText() const { return m_frame ? m_frame->infoText() : QString(); }

void COruxSonApp::insertAnalysis(int message, CSfBase *item)
{
    if (m_frame)
        m_frame->sendInsertMessage(message, item);
}

QMenu *COruxSonApp::viewMenu(int index) { return m_frame ? m_frame->viewMenu(index) : nullptr; }

QMenu *COruxSonApp::headMenu() { return m_frame ? m_frame->headMenu() : nullptr; }

// The leading :: names the free function; without it the name would find this member, which would
// call itself without end. copyPicture and copyValues below depend on it in the same way.
QIcon COruxSonApp::documentIcon() const { return ::documentIcon(); }

HeadWindowPort *COruxSonApp::headPort() { return m_frame ? m_frame->headPort() : nullptr; }

CSfHead *COruxSonApp::currentHead() const { return hostAlive() ? tree().currentHead() : nullptr; }

void COruxSonApp::selectItem(CSfBase *item)
{
    // followWindow rather than selectItem: the window that reports itself keeps its place and the
    // keyboard, where selectItem would bring it forward and move the focus to the tree.
    if (hostAlive())
        tree().followWindow(item);
}

void COruxSonApp::removeItem(CSfBase *item)
{
    if (hostAlive())
        tree().removeItem(item);
}

void COruxSonApp::itemRelabelled(CSfBase *item)
{
    if (hostAlive())
        tree().showLabel(item);
}

CSfBase *COruxSonApp::takePendingItem(AnalysisKind kind)
{
    if (!hostAlive())
        return nullptr;
    switch (kind) {
    case AnalysisKind::Sonagram: return tree().takePendingSonagram();
    case AnalysisKind::Spectrum: return tree().takePendingSpectrum();
    // Leaves the switch for the return below it, so every kind, even a value outside the
    // enumerators, ends in a return.
    case AnalysisKind::Waveform: break;
    }
    return tree().takePendingWaveform();
}

bool COruxSonApp::runTaskDialog(QWidget *parent, TaskRegion &region)
{
    // Without a task dialog the && stops before the call and the answer is false, the same as when
    // the dialog itself returns false.
    return m_parts.dialogs.task && m_parts.dialogs.task(parent, region);
}

void COruxSonApp::savePicture(QWidget &window, const PictureDrawing &draw)
{
    ::savePicture(window, {}, m_parts.bitmapChooser, draw);
}

void COruxSonApp::copyPicture(QWidget &window) { ::copyPicture(window); }

void COruxSonApp::refreshCommands()
{
    if (m_frame)
        m_frame->commands().refresh();
}

void COruxSonApp::copyValues(const ValueTable &table) { ::copyValues(table); }

void COruxSonApp::exportValues(QWidget &window, const ValueTable &table)
{
    ::exportValues(window, table, m_parts.valuesChooser);
}
