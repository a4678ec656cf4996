/*
 * Turns a step number into a visible page: showStep looks up the step's node, has the factory make
 * a missing one, lets showPage bring its tab forward or build it, then updates the buttons and the
 * project tree. removePagesAfter goes the other way, deleting pages from the end and moving the
 * buttons back. It takes the index of a page in m_pages as its step number less one, so it relies
 * on pages having been added in step order.
 */
#include "app/StepPages.h"

#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include "algorithms/LogFile.h"
#include "app/MainWindowNew.h"
#include "app/NodeWindowTabs.h"
#include "app/StepButtonGroup.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "base/LiteralText.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/workflow/Pattern_NodeBase.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "workflow/MW_VariableSelection.h"
#include "workflow/MainWindowChild.h"
#include "workflow/StepNodeFactory.h"
#include "workflow/StepPageFactory.h"

using namespace KVB::Interfaces;

namespace {

// "%1(%2):  " prefix of the log lines: function and source line.
void logStepLine(const char* function, int line, const QString& text)
{
    // text is joined after the arg calls, so a percent sign in it is not taken for a placeholder.
    KVB::LogFile::writeLog(QStringLiteral("%1(%2):  ").arg(QLatin1String(function)).arg(line) + text, KVB::LogError);
}

} // namespace

StepPages::StepPages(MainWindowNew& window)
    : m_window(window)
{
}

NodeBase* StepPages::stepNode(int nStep) const
{
    Pattern_NodeProjectInfo* info = m_window.projectInfo();
    int type = 0;
    // Steps 1 to 7 rely on NodeType holding their values directly after ProjectInfo, in step
    // order. Step 8 in a project of neither kind leaves type at 0 and ends in the log line; other
    // numbers return null without one.
    if (nStep >= 1 && nStep <= 7)
        type = NodeType::ProjectInfo + nStep;
    else if (nStep == 8 && info && info->isValiditon())
        type = NodeType::StepValidation4New;
    else if (nStep == 8 && info && info->isPrediction())
        type = NodeType::StepPrediction4New;
    else if (nStep != 8)
        return nullptr;
    if (type && info)
        if (NodeBase* found = info->GetSubNode(type, false))
            return found;
    logStepLine("MainWindowNew::getPatternNode", __LINE__,
                QStringLiteral("MainWindowNew::getPatternNode(nStep=%1) return NULL").arg(nStep));
    return nullptr;
}

NodeBase* StepPages::createStepNode(int step)
{
    Pattern_NodeProjectInfo* info = m_window.projectInfo();
    if (!info)
        return nullptr;
    // The step stays recorded as current even when the factory then returns no node.
    info->setCurrentStep(step);
    QString failure;
    NodeBase* node = StepNodeFactory::instance().create(step, info, &failure);
    // With an empty failure text, null is returned without a box or log line. The factory's reason
    // goes to the log, not into the box.
    if (!node && !failure.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Calculate Failed"));
        logStepLine("MainWindowNew::createPatternNode", __LINE__,
                    QStringLiteral("MainWindowNew::createPatternNode(step = %1) Calculate Failed. ").arg(step)
                        + failure);
    }
    return node;
}

MainWindowChild* StepPages::createPage(NodeBase* node)
{
    if (!qobject_cast<Pattern_NodeBase*>(node))
        return nullptr;
    m_window.removeStartPage();
    // A page may replace nodes of the project as it is built (the
    // pretreatment page its result plot): the tree lets go of its rows
    // first, takes them again after and opens as the nodes say.
    ProjectTreeModel* tree = m_window.treeModel();
    // No return may come between beginResetModel and endResetModel, so the null check on page
    // waits until the reset is closed.
    if (tree)
        tree->beginResetModel();
    MainWindowChild* page = StepPageFactory::instance().create(m_window.plotRibbonPage(), node);
    if (tree) {
        tree->endResetModel();
        if (m_window.projectPane())
            m_window.projectPane()->treeView()->collapse_expand_item();
    }
    if (!page)
        return nullptr;
    m_window.enableProjectActions(true);
    return page;
}

bool StepPages::showPage(NodeBase* node)
{
    QTabWidget* tabs = m_window.centralTabs();
    if (!tabs || !node)
        return false;
    // Matching on the node pointer keeps one page per node. The connections below are made for a
    // new page only, so they are not doubled.
    for (int i = 0; i < tabs->count(); ++i) {
        auto* page = qobject_cast<MainWindowChild*>(tabs->widget(i));
        if (page && page->stepNode() == node) {
            tabs->setCurrentIndex(i);
            if (auto* vs = qobject_cast<MW_VariableSelection*>(page))
                vs->slot_Actived();
            return true;
        }
    }
    MainWindowChild* page = createPage(node);
    if (!page)
        return false;
    QObject::connect(page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked, &m_window,
                     &MainWindowNew::slot_StepButtonGroup_onclicked);
    // Slots run in the order of connection: the later buttons are disabled before the window's
    // slot runs.
    if (StepButtonGroup* buttons = m_window.stepButtons())
        QObject::connect(page, &MainWindowChild::signal_disable_StepButton, buttons,
                         &StepButtonGroup::slot_DisableLaterButton);
    QObject::connect(page, &MainWindowChild::signal_disable_StepButton, &m_window,
                     &MainWindowNew::slot_deleteMdiChildNew);
    // Step pages come before the node windows.
    m_window.m_nodeTabs->insertPage(page, node->GetIcon(), LiteralText::escaped(NodeText::shown(node->GetName())));
    m_pages.append(page);
    m_window.updateCentralTabBar();
    tabs->setCurrentWidget(page);
    return true;
}

void StepPages::showStep(int nStep)
{
    NodeBase* node = stepNode(nStep);
    if (!node)
        node = createStepNode(nStep);
    if (!node)
        return;
    showPage(node);
    if (StepButtonGroup* buttons = m_window.stepButtons())
        buttons->slot_setCurrentStep(nStep);
    // Steps add their models, row sets and results under the project while
    // they start and move on: the tree shows them.
    m_window.update_currentProject();
}

void StepPages::removePagesAfter(int nStep)
{
    QTabWidget* tabs = m_window.centralTabs();
    // Counting down keeps the indexes still to visit valid after a removal. With six pages and
    // nStep 3, i runs 5, 4, 3 and the first three pages stay.
    for (int i = m_pages.size() - 1; i >= qMax(0, nStep); --i) {
        MainWindowChild* page = m_pages.at(i);
        const int tab = tabs ? tabs->indexOf(page) : -1;
        if (tab < 0)
            continue;
        // removeTab takes the page out of the tabs but does not delete it.
        tabs->removeTab(tab);
        delete page;
        m_pages.remove(i);
    }
    if (StepButtonGroup* buttons = m_window.stepButtons()) {
        // This releases the former current button first; the next call disables it with the other
        // later ones and records nStep in the project information.
        buttons->slot_setCurrentStep(nStep);
        buttons->slot_DisableLaterButton(nStep);
    }
    // The page that asked goes on to delete the later step nodes with their
    // outputs: the tree is rebuilt once that is done, before it paints again.
    QTimer::singleShot(0, &m_window, &MainWindowNew::update_currentProject);
}
