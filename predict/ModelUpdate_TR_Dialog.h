#pragma once

#include "predict/ModelTransferBaseDialog.h"

class QSpinBox;

// Model update: the model is fitted again on its calibration samples and the
// slave transfer samples. Four integers: the number of latent variables, the
// cross-validation window (segments), the tolerance (kept with the update)
// and how many times each transfer sample enters the fit.
class ModelUpdate_TR_Dialog : public ModelTransferBaseDialog
{
    Q_OBJECT
public:
    ModelUpdate_TR_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                          QWidget* parent = nullptr);

    // The model type codes the dialog takes: the model kinds it applies to.
    static const QList<int>& modelTypes();

    // The four values in row order.
    QSpinBox* parameterBox(int row) const { return row >= 0 && row < 4 ? m_boxes[row] : nullptr; }

public slots:
    void setParaDefaultValue() override;

protected:
    // The update fits the model again on the slave's samples.
    bool slaveMeetsModel() const override { return true; }

private:
    QSpinBox* m_boxes[4] = {nullptr, nullptr, nullptr, nullptr};
};
