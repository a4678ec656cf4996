#include "modeling/ModelParameterDlg_PLSDA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>

#include <algorithm>

#include "modeling/PlsDaClassNotice.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLSDA.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLSDA::ModelParameterDlg_PLSDA(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setUpKind(qobject_cast<NodeCommandModelPLSDA*>(node), {tr("PLS-DA Method for Classification"), QStringLiteral(":/res/Model_PLSDA.png"), true,
                                                          NodeCommandModelPLSDA::defaultKey(), false});
    // Below the settings: what PLS-DA makes of more than two classes (its y
    // is the first y column of the data).
    auto* notice = new PlsDaClassNotice(this);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(notice, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    auto update = [this, notice] { notice->showForColumn(m_trainMatrix, QString()); };
    update();
    connect(this, &ModelParameterBaseDlg::matChanged, this, update);
}

void ModelParameterDlg_PLSDA::writeParametersToNode()
{
    auto* command = static_cast<NodeCommandModelPLSDA*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    command->setParm(KVB::PLS1::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), m_centerMethod, m_scaleMethod);
}
