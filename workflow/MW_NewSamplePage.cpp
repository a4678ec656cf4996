#include "workflow/MW_NewSamplePage.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/workflow/Pattern_ModelApplyBase.h"
#include "workflow/tabs/ResultTabFactory.h"
#include "workflow/tabs/ResultTabWidgetBase.h"

using namespace KVB::Interfaces;
using namespace WorkflowRuns;

MW_NewSamplePage::MW_NewSamplePage(Qtitan::RibbonPage* plotPage, Pattern_ModelApplyBase* node, ApplyKind kind,
                                   bool withIcons, const char* caller, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_step(node), m_kind(kind), m_caller(caller)
{
    if (m_step) {
        m_input = m_step->getInputData();
        m_batch = m_step->getBatch();
    }
    runApply();

    const PageBody body = buildPageBody(this, withIcons, tr("Pre Step"), tr("Next Step"));
    m_content = body.content;
    m_pre = body.pre;
    m_next = body.next;
    if (isValidationPredictionProject()) {
        m_pre->setEnabled(false);
        m_next->setEnabled(false);
    }
    connect(m_next, &QPushButton::clicked, this, &MW_NewSamplePage::slot_NextPageBtn_clicked);
    connect(m_pre, &QPushButton::clicked, this, &MW_NewSamplePage::slot_PrePageBtn_clicked);
    changedWidget();
}

MW_NewSamplePage::~MW_NewSamplePage() = default;

void MW_NewSamplePage::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_NewSamplePage::slot_NextPageBtn_clicked()
{
}

void MW_NewSamplePage::showPlotTools(bool show)
{
    MainWindowChild::showPlotTools(show);
    if (m_tabs)
        m_tabs->showPlotTools(show);
}

void MW_NewSamplePage::changedWidget()
{
    showResult(m_content, plotRibbonPage(), m_result, m_kind, m_tabs, m_tabLayout);
}

void MW_NewSamplePage::runApply()
{
    if (!m_step || m_result)
        return;
    NodeBase* found = storedResult(m_step, m_kind);
    if (!found) {
        const QList<NodeBase*> all = rootResults(m_step, m_kind);
        const int fromFiles = m_kind == ApplyKind::Validation ? 2 : 1;
        if (all.size() >= fromFiles && !isOtherStepsResult(m_step, all.last()))
            found = all.last();
    }
    if (found) {
        m_result = found;
        return;
    }
    auto* samples = qobject_cast<NodeMatrix*>(m_input);
    if (!samples)
        return;
    m_result = applyModel(this, m_step, samples->CloneForComputation(), m_kind, m_caller);
}
