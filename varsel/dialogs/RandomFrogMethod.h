/*
 * Runs a Random Frog selection from the dialog's widgets and redoes the choice of variables when
 * only the fixed parameters change. build() has to run first, because the command and the panel
 * are null until then. A compute checks the start size, lets runSelection fill the command through
 * writeCommand, and draws the result matrix. Later changes of the fixed parameters reuse that
 * stored matrix through reselect. The remaining settings are held as a snapshot in m_saved, and a
 * difference from the current widgets means that a new run is needed.
 */
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <utility>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "varsel/dialogs/OtherPara_RandomFrog.h"
#include "varsel/dialogs/SearchSizeChecks.h"
#include "varsel/frame/VarSelectBaseDialog.h"

// Random Frog with PLS or PLS-DA models in a dialog: Command is the method's
// command class, Panel its parameter panel. Each variable's selection
// probability is judged against a threshold between 0 and 1.
template <class Command, class Panel>
class RandomFrogMethod : public VarSelectBaseDialog
{
public:
    RandomFrogMethod(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent)
        : VarSelectBaseDialog(treeModel, projectNode, parent)
    {
    }
    ~RandomFrogMethod() override
    {
        // The command is not deleted separately, because it was constructed under this node, which
        // owns it.
        delete batchNode;
        batchNode = nullptr;
    }

    void on_computeBtn_clicked() override
    {
        if (!frog)
            return;
        int p = 0;
        // The check runs only when the variable count is known. With 50 variables and a start of
        // 60 the run is refused before the command is touched; a start of exactly 50 passes.
        if (!hasNoData() && getVariableCount(p)) {
            const QString refusal = SearchSizeChecks::randomFrog(p, panel->initVarNumSpinBox->value());
            if (!refusal.isEmpty()) {
                SearchSizeChecks::warn(this, refusal);
                return;
            }
        }
        if (runSelection([this] { writeCommand(); }) != 0)
            return;
        // The last argument asks for a threshold above zero only, which suits probabilities; the
        // UVE methods pass false to get it on both sides.
        drawResult(frog->getResultMatrix(), frog, true);
    }

    void on_okBtn_clicked() override { applySelection(frog); }

    void doWhenFixedParaChanged() override
    {
        if (frog)
            reselect(frog, frog->getResultMatrix(), true);
    }

    void saveOtherPara() override { m_saved = currentOtherPara(); }
    bool isOtherParaChanged() override { return isOtherParaDiff_RandomFrog(m_saved, currentOtherPara()); }

    void selfDoWhenMatChanged() override
    {
        int n = 0;
        if (!getVariableCount(n) || n <= 0)
            return;
        // For 200 variables the limit becomes 1 to 200 and is set to 200, so an earlier, lower
        // choice is lost.
        maxVarNumSpinBox->setRange(1, n);
        maxVarNumSpinBox->setValue(n);
        // Qt clamps the current start to the new range: 50 becomes 30 when n is 30. With n = 1 the
        // minimum wins and the box holds 2, which the size check at compute then refuses.
        panel->initVarNumSpinBox->setRange(2, n);
    }

    void setParaDefaultValue() override
    {
        // Without a default record nothing is changed, and the panel's own defaults are not loaded
        // either.
        const Command* record = KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Command>(m_defaultKey);
        if (!record)
            return;
        maxPCSpinBox->setValue(record->getMaxPC());
        selectCenterMethod(record->getCenterMethod());
        selectScaleMethod(record->getScaleMethod());
        selectCVType(record->getCVType());
        segNumSpinBox->setValue(record->getFold());
        thresholdSpinBox->setValue(record->getThredShold());
        panel->setParaDefaultValue();
    }

    Command* frogCommand() const { return frog; }
    Panel* frogPanel() const { return panel; }

protected:
    // The method's part of the construction: the panel in the frame, the
    // command in its batch node, the ranges and the defaults.
    void build(const QString& defaultKey)
    {
        m_defaultKey = defaultKey;
        panel = new Panel(this);
        setupFrame(panel);
        batchNode = new KVB::Interfaces::NodeBatchTreatment(QStringLiteral("Batchtreatment"));
        frog = new Command(batchNode);
        QObject::connect(this, &VarSelectBaseDialog::updateRangeOfMaxPCSignal, this, [this] { updateRangeOfMaxPC(); });
        thresholdSpinBox->setSingleStep(0.1);
        thresholdSpinBox->setRange(0, 1);
        // These wide limits hold only until data arrive; selfDoWhenMatChanged then narrows both
        // variable counts.
        maxVarNumSpinBox->setRange(1, 10000000);
        panel->initVarNumSpinBox->setRange(2, 10000000);
        maxPCSpinBox->setRange(1, 10000000);
        // Comes after the ranges, since setValue clamps to the range in force and could cut a
        // default short.
        setParaDefaultValue();
    }

    void writeCommand()
    {
        frog->setParm0(thresholdSpinBox->value(), maxVarNumSpinBox->value(), forceIncludeIndices(),
                       forceExcludeIndices());
        // The combo box index is cast straight to the enum, so the entries must keep the order of
        // KVB::CV_Type.
        frog->setParm(1, KVB::CV_Type(cvTypeComboBox->currentIndex()), KVB::CV_Y_Order(10), segNumSpinBox->value(),
                      maxPCSpinBox->value(), 1, currentCVIndex(), panel->runTimesSpinBox->value(),
                      panel->initVarNumSpinBox->value(), panel->evaluationComboBox->currentIndex(), arma::rowvec(),
                      arma::rowvec(), KVB::CDataPretreat::CenterMethod(currentCenterMethod()),
                      KVB::CDataPretreat::ScaleMethod(currentScaleMethod()));
    }

    OtherPara_RandomFrog currentOtherPara()
    {
        // Threshold, variable limit and forced variables are left out on purpose: a re-selection
        // can follow them without a new run.
        return makeOtherPara_RandomFrog(panel->runTimesSpinBox->value(), panel->initVarNumSpinBox->value(),
                                        panel->evaluationComboBox->currentIndex(), getYNames(),
                                        maxPCSpinBox->value(), currentCenterMethod(), currentScaleMethod(),
                                        cvTypeComboBox->currentIndex(), segNumSpinBox->value(), currentCVIndex());
    }

    Command* frog = nullptr;
    Panel* panel = nullptr;

private:
    OtherPara_RandomFrog m_saved;
    QString m_defaultKey;
};
