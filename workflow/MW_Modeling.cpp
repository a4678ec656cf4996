#include "workflow/MW_Modeling.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "algorithms/LogFile.h"
#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/TrainingCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "workflow/MW_Validation.h"
#include "workflow/tabs/ResultTabFactory.h"
#include "workflow/tabs/ResultTabWidgetBase.h"

using namespace KVB::Interfaces;

namespace {

// Whether model was fitted to exactly the values of data (its copy of the
// training matrix holds them).
bool fittedTo(const NodeModelX* model, const NodeMatrix* data)
{
    const NodeMatrix* train = model->getTrainMatrix();
    const arma::mat* a = train ? train->getMat() : nullptr;
    const arma::mat* b = data->getMat();
    if (!a || !b || a->n_elem == 0 || arma::size(*a) != arma::size(*b))
        return false;
    for (arma::uword i = 0; i < a->n_elem; ++i) {
        const double x = (*a)(i), y = (*b)(i);
        if (!(x == y || std::abs(x - y) <= 1e-12 * std::max(std::abs(x), std::abs(y))))
            return false;
    }
    return true;
}

} // namespace

MW_Modeling::MW_Modeling(Qtitan::RibbonPage* plotPage, Pattern_Modeling* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_step(node)
{
    if (m_step) {
        m_input = m_step->getInputMatrix();
        m_batch = m_step->getBatch();
    }
    slot_applyModelingMethod();

    auto* layout = new QVBoxLayout(this);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("resultContent"));
    layout->addWidget(m_content, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_pre = new QPushButton(QIcon(QStringLiteral(":/res/previous.png")), tr("Pre Step"), this);
    m_pre->setObjectName(QStringLiteral("previousStep"));
    m_next = new QPushButton(QIcon(QStringLiteral(":/res/next.png")), tr("Next Step"), this);
    m_next->setObjectName(QStringLiteral("nextStep"));
    row->addWidget(m_pre);
    row->addWidget(m_next);
    layout->addLayout(row);
    if (isValidationPredictionProject()) {
        m_pre->setEnabled(false);
        m_next->setEnabled(false);
    }
    connect(m_next, &QPushButton::clicked, this, &MW_Modeling::slot_NextPageBtn_clicked);
    connect(m_pre, &QPushButton::clicked, this, &MW_Modeling::slot_PrePageBtn_clicked);
    changedWidget();
}

MW_Modeling::~MW_Modeling() = default;

NodeModelX* MW_Modeling::model() const
{
    return m_model;
}

bool MW_Modeling::showsModelKind(int modelType)
{
    return ResultTabFactory::instance().has(ResultTabFactory::Modeling, modelType);
}

void MW_Modeling::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_Modeling::slot_NextPageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}

void MW_Modeling::showPlotTools(bool show)
{
    MainWindowChild::showPlotTools(show);
    if (m_tabs)
        m_tabs->showPlotTools(show);
}

void MW_Modeling::changedWidget()
{
    delete m_tabs;
    m_tabs = nullptr;
    delete m_tabLayout;
    m_tabLayout = nullptr;
    if (!m_model || !showsModelKind(m_model->GetNodeType()))
        return;
    m_tabs = ResultTabFactory::instance().create(ResultTabFactory::Modeling, plotRibbonPage(), m_model);
    if (!m_tabs)
        return;
    m_tabLayout = new QHBoxLayout;
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->addWidget(m_tabs);
    m_content->setLayout(m_tabLayout);
}

void MW_Modeling::slot_applyModelingMethod()
{
    if (!m_step)
        return;
    NodeBase* root = m_step->GetRoot();
    Pattern_NodeProjectInfo* info = m_step->getProjectInfoNode();
    const int kind = info ? info->getUserSelectedModelingType() : 0;

    // The model this step built, by the GUID the step keeps. A step that
    // names none (a file of an earlier version) takes the project's model of
    // its kind among the root's own children, but only one fitted to this
    // step's input: a model built elsewhere on other data (from the tree's
    // menu on the raw matrix, say) is never taken for the workflow's.
    auto* input = qobject_cast<NodeMatrix*>(m_input);
    auto* found = qobject_cast<NodeModelX*>(m_step->getModel());
    if (!found && kind && input)
        for (NodeBase* c : root->GetChildren())
            if (c->GetNodeType() == kind)
                if (auto* model = qobject_cast<NodeModelX*>(c); model && fittedTo(model, input)) {
                    found = model;
                    break;
                }
    if (found) {
        m_model = found;
        m_step->setModelGUID(found->GetGUID());
        return;
    }

    if (!input || !m_batch)
        return;
    // The run works on copies made here, on the GUI thread: the input's data,
    // with the methods that made it (kept with the model's data), and the
    // step's batch.
    std::unique_ptr<NodeMatrix> copy = trainingCopy(input);
    NodeMatrix* data = copy.get();
    if (!data)
        return;
    const QStringList yNames = data->getY_Title().toList();
    std::unique_ptr<NodeBase> batchCopy(m_batch->Clone());
    auto* batch = qobject_cast<NodeBatchTreatment*>(batchCopy.get());
    if (!batch)
        return;

    NodeBase* out = nullptr;
    int code = -1;
    bool cancelled = false;
    QString reason;
    {
        BatchTreatmentDlg runner(batch, &out, data, true, nullptr, nullptr, nullptr, nullptr, yNames, false, true,
                                 true, this);
        cancelled = runner.exec() == QDialog::Rejected;
        code = runner.result;
        reason = runner.failureReason();
    }
    batchCopy.reset();
    std::unique_ptr<NodeBase> result(out);
    auto* made = qobject_cast<NodeModelX*>(result.get());
    // A cancelled run adds nothing, even one that ended before it saw the cancel.
    if (!cancelled && code == 0 && made) {
        // Named after its method and the data it was fitted to, apart from
        // models of the same method built elsewhere in the project.
        made->SetName(root->AssignNewChildName(QStringLiteral("%1 (%2)").arg(made->GetName(), input->GetName()), false));
        root->PushBackChildNode(result.release());
        m_model = made;
        m_step->setModelGUID(made->GetGUID());
        return;
    }
    // The runner told about data not matching and lack of memory itself.
    WorkflowRuns::tellFailure("MW_Modeling::slot_applyModelingMethod", __LINE__, code, cancelled, true, reason);
}
