#pragma once

#include "predict/ModelTransferBaseDialog.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

// Model transfer by piecewise direct standardisation: the number of latent
// variables of each local model (at most one less than the master's
// samples), the window size, the tolerance and background correction.
class ModelTransfer_PDS_Dialog : public ModelTransferBaseDialog
{
    Q_OBJECT
public:
    ModelTransfer_PDS_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                             QWidget* parent = nullptr);

    // The model type codes the dialog takes: the model kinds it applies to.
    static const QList<int>& modelTypes();

    QSpinBox* lvsBox() const { return m_lvs; }
    QSpinBox* windowBox() const { return m_window; }
    QDoubleSpinBox* toleranceBox() const { return m_tolerance; }
    QCheckBox* backgroundBox() const { return m_background; }

public slots:
    void frameLayout();
    void updateRangeOfMaxPC();
    void setParaDefaultValue() override;

protected:
    bool checkSelectedData(bool full) override;

private:
    QSpinBox* m_lvs = nullptr;
    QSpinBox* m_window = nullptr;
    QDoubleSpinBox* m_tolerance = nullptr;
    QCheckBox* m_background = nullptr;
};
