#pragma once

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/settings/NodeDefultValue.h"
#include "varsel/dialogs/VarSelModelSteps.h"
#include "varsel/frame/VarSelectBaseDialog.h"

// A selectivity-ratio or VIP dialog: Cmd is the method's command on one
// model kind; Regression tells whether its setParm takes y weights besides
// the x weights (PLS, O-PLS, PCR) or not (PLS-DA, O-PLS-DA). No panel of its
// own and no cross-validation: the frame's threshold, maximum count, latent
// variables, y, centring and scaling are all it takes. The value of every
// variable is the last row of the command's result; the threshold applies
// above zero only.
template <class Cmd, bool Regression>
class VarSelSrVipDialogT : public VarSelModelSteps<VarSelectBaseDialog>
{
public:
    ~VarSelSrVipDialogT() override
    {
        delete batchNode;
        batchNode = nullptr;
    }

    Cmd* methodCommand() const { return m_command; }

    void on_computeBtn_clicked() override
    {
        const int code = runSelection([this] { fillCommand(); });
        if (code != 0)
            return;
        const arma::mat values = m_command->getResultRow();
        if (values.n_cols == 0) {
            showCalculationFailed();
            return;
        }
        drawResult(values, m_command, true);
    }

    void on_okBtn_clicked() override { applySelection(m_command); }

    void doWhenFixedParaChanged() override { reselect(m_command, m_command->getResultRow(), true); }

    void selfDoWhenMatChanged() override { limitModelRanges(); }

    void setParaDefaultValue() override
    {
        loadModelDefaults(KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Cmd>(m_recordKey));
    }

    void saveOtherPara() override { m_otherPara = currentModelOtherPara(); }

    bool isOtherParaChanged() override { return isModelOtherParaDiff(m_otherPara, currentModelOtherPara()); }

protected:
    // icon: the file in the resource folder; recordKey: the method's default
    // record. The leaf class sets its translated title.
    VarSelSrVipDialogT(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                       const QString& icon, const QString& recordKey)
        : VarSelModelSteps<VarSelectBaseDialog>(treeModel, projectNode, parent), m_recordKey(recordKey)
    {
        setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
        setupFrame(nullptr);
        takeOutCrossValidationPage();
        batchNode = new KVB::Interfaces::NodeBatchTreatment(QStringLiteral("Batchtreatment"), nullptr);
        m_command = new Cmd(batchNode);
        setModelRanges(0.1);
        setParaDefaultValue();
    }

private:
    // setParm0 and the model's parameters: NIPALS, no weights.
    void fillCommand()
    {
        writeFixedParameters(m_command);
        const arma::rowvec noWeights;
        const auto center = KVB::CDataPretreat::CenterMethod(currentCenterMethod());
        const auto scale = KVB::CDataPretreat::ScaleMethod(currentScaleMethod());
        if (Regression)
            m_command->setParm(1, maxPCSpinBox->value(), noWeights, noWeights, center, scale);
        else
            m_command->setParm(1, maxPCSpinBox->value(), noWeights, center, scale);
    }

    Cmd* m_command = nullptr;
    ModelOtherPara m_otherPara;
    QString m_recordKey;
};
