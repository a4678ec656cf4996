#include "workflow/MW_Validation4New.h"

#include <QPushButton>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/workflow/Pattern_Validation4New.h"
#include "workflow/MW_Validation.h"
#include "workflow/ResultWindowTabs.h"

using namespace KVB::Interfaces;
using namespace WorkflowRuns;

MW_Validation4New::MW_Validation4New(Qtitan::RibbonPage* plotPage, Pattern_Validation4New* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_step(node)
{
    if (m_step) {
        m_input = m_step->getInputData();
        m_batch = m_step->getBatch();
    }
    slot_applyValidationMethod();

    const PageBody body = buildPageBody(this, false, tr("Pre Step"), tr("Next Step"));
    m_content = body.content;
    m_pre = body.pre;
    m_next = body.next;
    if (isValidationPredictionProject()) {
        m_pre->setEnabled(false);
        m_next->setEnabled(false);
    }
    connect(m_next, &QPushButton::clicked, this, &MW_Validation4New::slot_NextPageBtn_clicked);
    connect(m_pre, &QPushButton::clicked, this, &MW_Validation4New::slot_PrePageBtn_clicked);
    changedWidget();
}

MW_Validation4New::~MW_Validation4New() = default;

void MW_Validation4New::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_Validation4New::slot_NextPageBtn_clicked()
{
}

void MW_Validation4New::showPlotTools(bool show)
{
    MainWindowChild::showPlotTools(show);
    if (m_tabs)
        m_tabs->showPlotTools(show);
}

void MW_Validation4New::changedWidget()
{
    showResult(m_content, plotRibbonPage(), m_validation, ApplyKind::Validation, m_tabs, m_tabLayout);
}

void MW_Validation4New::slot_applyValidationMethod()
{
    if (!m_step)
        return;
    // The validation this step made; in files that did not record it, the
    // last of the root's validations once there are two (the first is step
    // 7's), unless another step made it.
    NodeBase* found = storedResult(m_step, ApplyKind::Validation);
    if (!found) {
        const QList<NodeBase*> all = rootResults(m_step, ApplyKind::Validation);
        if (all.size() >= 2 && !isOtherStepsResult(m_step, all.last()))
            found = all.last();
    }
    if (found) {
        m_validation = found;
        return;
    }
    auto* samples = qobject_cast<NodeMatrix*>(m_input);
    if (!samples)
        return;
    m_validation = applyModel(this, m_step, qobject_cast<NodeMatrix*>(samples->Clone()), ApplyKind::Validation,
                              "MW_Validation4New::slot_applyValidationMethod");
}
