/*
 * Gives the step pages their shared behaviour: finding the step's project data, guarding the steps
 * built on it, and moving between steps. A page that wants to recompute goes through
 * mayRegenerate, which compares the project's current step with a limit, asks the user if needed,
 * and only then discards the later steps. Pages reach the main window through signals rather than
 * direct calls, so whoever connects them does the actual switching. Most queries rest on the cast
 * in patternNode, so a node of another class yields neutral answers instead of failing.
 */
#include "workflow/MainWindowChild.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "nodes/core/NodeBase.h"
#include "nodes/workflow/Pattern_NodeBase.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

MainWindowChild::MainWindowChild(Qtitan::RibbonPage* plotPage, NodeBase* stepNode, QWidget* parent)
    : QWidget(parent), m_plotPage(plotPage), m_stepNode(stepNode)
{
}

Pattern_NodeBase* MainWindowChild::patternNode() const
{
    return qobject_cast<Pattern_NodeBase*>(m_stepNode);
}

int MainWindowChild::stepNumber() const
{
    const Pattern_NodeBase* node = patternNode();
    return node ? node->getStepNum() : 0;
}

bool MainWindowChild::isValidationPredictionProject() const
{
    const Pattern_NodeBase* node = patternNode();
    // Without a step node the global project info decides; a step node that returns null does not
    // fall back to it.
    const Pattern_NodeProjectInfo* info = node ? node->getProjectInfoNode() : gPattern_NodeProjectInfo;
    return info && info->isValiditonPrediction();
}

bool MainWindowChild::confirmDeleteLaterSteps()
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), tr("Do you want to delete subsequent steps and recalculate?"),
                    QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::NoButton);
    // Escape or closing the box counts as Cancel, so the later steps go only on an explicit Yes.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void MainWindowChild::deleteLaterSteps()
{
    // Emitted before the nodes are deleted, so directly connected slots run while the later nodes
    // still exist.
    emit signal_disable_StepButton(stepNumber());
    if (Pattern_NodeBase* node = patternNode())
        node->slot_deleteUI_infoFile_LaterNode();
}

QString MainWindowChild::pageTitle() const
{
    return m_titleNode ? m_titleNode->GetName() : tr("Untitled");
}

void MainWindowChild::showPlotTools(bool show)
{
    if (m_plotPage)
        m_plotPage->setVisible(show);
}

bool MainWindowChild::mayRegenerate(int lastStepWithoutQuestion)
{
    const Pattern_NodeBase* node = patternNode();
    const Pattern_NodeProjectInfo* info = node ? node->getProjectInfoNode() : nullptr;
    // With a limit of 5, current step 5 passes silently and 6 asks. No project info also passes,
    // with nothing deleted.
    if (!info || info->getCurrentStep() <= lastStepWithoutQuestion)
        return true;
    if (!confirmDeleteLaterSteps())
        return false;
    deleteLaterSteps();
    return true;
}

void MainWindowChild::closeEvent(QCloseEvent* event)
{
    if (mayClose())
        event->accept();
    else
        event->ignore();
}

void MainWindowChild::setPlotGroupsVisible(MdiChildMatrixPlot* window, bool show)
{
    if (!window)
        return;
    window->showRibbonGroups(show);
    if (show && gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction())
        if (Qtitan::RibbonGroup* marking = window->markingGroup())
            marking->setEnabled(false);
}

void activeRibPage(Qtitan::RibbonPage* page)
{
    if (!page)
        return;
    Qtitan::RibbonBar* bar = nullptr;
    // The bar may be any number of parents above the page, so the walk climbs until the first one.
    for (QObject* p = page->parent(); p && !bar; p = p->parent())
        bar = qobject_cast<Qtitan::RibbonBar*>(p);
    if (!bar)
        return;
    for (int i = 0; i < bar->getPageCount(); ++i)
        if (bar->getPage(i) == page) {
            bar->setCurrentPage(i);
            return;
        }
}

void MainWindowChild::addNavigation(int step)
{
    // Installs the widget's top-level layout, so call this once, on a page that has none yet.
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // Step 1 gets no previous button and step 8 no next; step 5 gets both, emitting 4 and 6.
    if (step > 1) {
        auto* prev = new QPushButton(tr("Pre Step"), this);
        prev->setObjectName(QStringLiteral("previousStep"));
        connect(prev, &QPushButton::clicked, this, [this, step] { emit signal_PrevOrNext_ButtonOnclicked(step - 1); });
        row->addWidget(prev);
    }
    if (step < 8) {
        auto* next = new QPushButton(tr("Next Step"), this);
        next->setObjectName(QStringLiteral("nextStep"));
        connect(next, &QPushButton::clicked, this, [this, step] { emit signal_PrevOrNext_ButtonOnclicked(step + 1); });
        row->addWidget(next);
    }
    layout->addLayout(row);
}
