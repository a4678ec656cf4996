#pragma once

#include "predict/ModelTransferBaseDialog.h"

class QCheckBox;

// Model transfer by slope and bias correction of the predictions on the
// slave. With "Slave Matrix has real Y." the slave's own reference values
// are used and no master is needed (its group is hidden); without, the
// master's predictions are the reference.
class ModelTransfer_SB_Dialog : public ModelTransferBaseDialog
{
    Q_OBJECT
public:
    ModelTransfer_SB_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                            QWidget* parent = nullptr);

    // The model type codes the dialog takes: the model kinds it applies to.
    static const QList<int>& modelTypes();

    QCheckBox* slaveYBox() const { return m_slaveY; }
    bool slaveHasRealY() const { return m_realY; }

public slots:
    void checkBox_SlaveY_StateChanged(int state);
    void setParaDefaultValue() override;

protected:
    bool checkSelectedData(bool full) override;

private:
    bool checkSlaveY();

    QCheckBox* m_slaveY = nullptr;
    bool m_realY = false;
};
