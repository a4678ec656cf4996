#include "workflow/MW_Prediction4New.h"

#include <QPushButton>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/workflow/Pattern_Prediction4New.h"
#include "workflow/MW_Validation.h"
#include "workflow/ResultWindowTabs.h"

using namespace KVB::Interfaces;
using namespace WorkflowRuns;

MW_Prediction4New::MW_Prediction4New(Qtitan::RibbonPage* plotPage, Pattern_Prediction4New* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_step(node)
{
    if (m_step) {
        m_input = m_step->getInputData();
        m_batch = m_step->getBatch();
    }
    slot_applyPredictionMethod();

    const PageBody body = buildPageBody(this, true, tr("Pre Step"), tr("Next Step"));
    m_content = body.content;
    m_pre = body.pre;
    m_next = body.next;
    if (isValidationPredictionProject()) {
        m_pre->setEnabled(false);
        m_next->setEnabled(false);
    }
    connect(m_next, &QPushButton::clicked, this, &MW_Prediction4New::slot_NextPageBtn_clicked);
    connect(m_pre, &QPushButton::clicked, this, &MW_Prediction4New::slot_PrePageBtn_clicked);
    changedWidget();
}

MW_Prediction4New::~MW_Prediction4New() = default;

void MW_Prediction4New::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_Prediction4New::slot_NextPageBtn_clicked()
{
}

void MW_Prediction4New::showPlotTools(bool show)
{
    MainWindowChild::showPlotTools(show);
    if (m_tabs)
        m_tabs->showPlotTools(show);
}

void MW_Prediction4New::changedWidget()
{
    showResult(m_content, plotRibbonPage(), m_prediction, ApplyKind::Prediction, m_tabs, m_tabLayout);
}

void MW_Prediction4New::slot_applyPredictionMethod()
{
    if (!m_step)
        return;
    // The prediction this step made; in files that did not record it, the
    // last of the root's predictions that no other step made.
    NodeBase* found = storedResult(m_step, ApplyKind::Prediction);
    if (!found) {
        const QList<NodeBase*> all = rootResults(m_step, ApplyKind::Prediction);
        if (!all.isEmpty() && !isOtherStepsResult(m_step, all.last()))
            found = all.last();
    }
    if (found) {
        m_prediction = found;
        return;
    }
    auto* samples = qobject_cast<NodeMatrix*>(m_input);
    if (!samples)
        return;
    m_prediction = applyModel(this, m_step, qobject_cast<NodeMatrix*>(samples->Clone()), ApplyKind::Prediction,
                              "MW_Prediction4New::slot_applyPredictionMethod");
}
