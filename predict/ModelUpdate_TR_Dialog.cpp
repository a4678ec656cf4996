/*
 * Puts four integer boxes into the transfer base dialog's parameter grid and tells that base which
 * model type codes it may take.
 */
#include "predict/ModelUpdate_TR_Dialog.h"

#include "nodes/models/ModelKinds.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

using KVB::Interfaces::ModelKind;
using KVB::Interfaces::ModelKinds;

ModelUpdate_TR_Dialog::ModelUpdate_TR_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                                             QWidget* parent)
    : ModelTransferBaseDialog(treeModel, project, parent)
{
    const QString labels[4] = {tr("Number of LVs"), tr("Window Size"), tr("Tolerance"),
                               tr("Weight of Transfer Samples")};
    for (int i = 0; i < 4; ++i) {
        m_boxes[i] = new QSpinBox;
        m_boxes[i]->setRange(1, 500);
        m_boxes[i]->setSingleStep(1);
        m_boxes[i]->setValue(5);
        // Grid row 0 is left alone: box i stands in row i + 1, while parameterBox() still counts
        // from 0.
        parameterGrid()->addWidget(new QLabel(labels[i]), i + 1, 0);
        parameterGrid()->addWidget(m_boxes[i], i + 1, 1);
    }
    setWindowTitle(tr("TR Method for Model Update"));
    m_allowedModelTypes << modelTypes();
}

void ModelUpdate_TR_Dialog::setParaDefaultValue()
{
}

const QList<int>& ModelUpdate_TR_Dialog::modelTypes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<int> types =
        ModelKinds::modelTypes([](const ModelKind& kind) { return kind.takes(ModelKind::Updated); });
    return types;
}
