/*
 * Runs the base dialog in two modes, switched by one check box. The box's state is kept in
 * m_realY, which decides both whether the master group is shown and which check follows the base
 * ones on OK: the slave's y names, or the match of master and slave shapes.
 */
#include "predict/ModelTransfer_SB_Dialog.h"

#include "nodes/models/ModelKinds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVector>

using KVB::Interfaces::ModelKind;
using KVB::Interfaces::ModelKinds;

ModelTransfer_SB_Dialog::ModelTransfer_SB_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                                                 QWidget* parent)
    : ModelTransferBaseDialog(treeModel, project, parent)
{
    m_slaveY = new QCheckBox(tr("Slave Matrix has real Y."));
    parameterGrid()->addWidget(m_slaveY, 1, 0);
    connect(m_slaveY, &QCheckBox::stateChanged, this, &ModelTransfer_SB_Dialog::checkBox_SlaveY_StateChanged);
    // Ticked only after the connect, so that the slot runs, turns m_realY from false to true and
    // hides the master group.
    m_slaveY->setChecked(true);
    setWindowTitle(tr("SB Method for Model Transfer"));
    m_allowedModelTypes << modelTypes();
}

void ModelTransfer_SB_Dialog::checkBox_SlaveY_StateChanged(int state)
{
    m_realY = state == Qt::Checked;
    // The master list keeps its entries while hidden.
    masterGroup()->setVisible(!m_realY);
}

void ModelTransfer_SB_Dialog::setParaDefaultValue()
{
}

bool ModelTransfer_SB_Dialog::checkSlaveY()
{
    const QStringList yNames = getModelYNames();
    if (yNames.isEmpty())
        return true;   // nothing to require
    int rows = 0;
    QVector<QString> titles;
    if (!slaveRowsAndYTitles(rows, titles) || rows == 0) {
        if (!warnedThisTime())
            warn(tr("Please Select Data First for Modeling."));
        return false;
    }
    // Names must match exactly, and the first one missing refuses the set: model y names A and B
    // against slave titles A and C stop at B. Extra slave titles do no harm.
    for (const QString& name : yNames) {
        if (!titles.contains(name)) {
            warn(tr("Slave Set has not Y :") + name);
            return false;
        }
    }
    return true;
}

bool ModelTransfer_SB_Dialog::checkSelectedData(bool full)
{
    const bool base = ModelTransferBaseDialog::checkSelectedData(full);
    // Runs even when the base checks failed.
    const bool own = m_realY ? checkSlaveY() : checkMasterSlaveMatch();
    return base && own;
}

const QList<int>& ModelTransfer_SB_Dialog::modelTypes()
{
    static const QList<int> types =
        ModelKinds::modelTypes([](const ModelKind& kind) { return kind.takes(ModelKind::Updated); });
    return types;
}
