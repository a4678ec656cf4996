#pragma once

#include <QDoubleSpinBox>
#include <QComboBox>
#include <QSpinBox>

#include <type_traits>
#include <utility>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelUVE.h"
#include "varsel/VarSelectBaseWidget.h"
#include "varsel/dialogs/OtherPara_UVE.h"
#include "varsel/frame/VarSelectBaseDialog.h"
#include "varsel/panels/varSelect_UVE_PropertyWidget.h"

// The UVE methods on either twin: the compute, the re-selection, the record
// of the parameters that need a new run, the defaults and the reaction to
// new data. The flavours differ only in their panel, command and default
// record, which the dialog or pane hands to setupUve.
//
// The values are shown two-sided: a variable counts by the size of its
// reliability, so the threshold is drawn above and below zero.
template <class Frame>
class UveMethod : public Frame
{
public:
    template <class... Args>
    explicit UveMethod(Args&&... args) : Frame(std::forward<Args>(args)...)
    {
    }

    ~UveMethod() override
    {
        // A dialog owns its batch node and, through it, the command.
        if constexpr (std::is_base_of<VarSelectBaseDialog, Frame>::value)
            delete this->batchNode;
    }

    KVB::Interfaces::NodeCommandVarSelUVE* uveCommand() const { return m_command; }
    varSelect_UVE_PropertyWidget* uvePanel() const { return m_panel; }

    void on_computeBtn_clicked() override
    {
        if (!m_command)
            return;
        if (this->runSelection([this] { fillCommand(); }) == 0)
            this->drawResult(shownValues(), m_command, false);
    }

    void on_okBtn_clicked() override { this->applySelection(m_command); }

    void doWhenFixedParaChanged() override
    {
        if (m_command && m_command->hasResult())
            this->reselect(m_command, shownValues(), false);
    }

    void saveOtherPara() override { m_other = currentOtherPara(); }
    bool isOtherParaChanged() override { return isOtherParaDiff_UVE(m_other, currentOtherPara()); }

    void selfDoWhenMatChanged() override
    {
        int n = 0;
        if (!this->getVariableCount(n) || n < 1)
            return;
        this->maxVarNumSpinBox->setRange(1, n);
        this->maxVarNumSpinBox->setValue(n);
    }

    void setParaDefaultValue() override
    {
        using namespace KVB::Interfaces;
        auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelUVE>(m_recordKey);
        if (record) {
            this->maxPCSpinBox->setValue(record->getMaxPC());
            this->selectCenterMethod(record->getCenterMethod());
            this->selectScaleMethod(record->getScaleMethod());
            this->selectCVType(record->getCVType());
            if (m_defaultSegments)
                this->segNumSpinBox->setValue(record->getFold());
            this->thresholdSpinBox->setValue(record->getThredShold());
        }
        if (m_panel)
            m_panel->setParaDefaultValue();
    }

protected:
    // The common set-up after the frame's builder: the command (the
    // dialog's own, made under its batch node; the pane's, found in the
    // step's), the latent-variable range following the segments and the
    // ranges of the frame's boxes. lastRowOnly: show the last row of the
    // values (the combined reliabilities of several y); defaultSegments:
    // whether the defaults loader sets the number of segments.
    void setupUve(varSelect_UVE_PropertyWidget* panel, KVB::Interfaces::NodeCommandVarSelUVE* command,
                  const QString& recordKey, bool lastRowOnly = false, bool defaultSegments = true)
    {
        m_panel = panel;
        m_command = command;
        m_recordKey = recordKey;
        m_lastRowOnly = lastRowOnly;
        m_defaultSegments = defaultSegments;
        QObject::connect(this, &Frame::updateRangeOfMaxPCSignal, this, [this] { this->updateRangeOfMaxPC(); });
        this->thresholdSpinBox->setRange(0, 10000000);
        this->maxPCSpinBox->setRange(1, 10000000);
        this->maxVarNumSpinBox->setRange(1, 10000000);
    }

    // The values drawn and listed.
    arma::mat shownValues() const
    {
        if (!m_command)
            return arma::mat();
        const arma::mat& values = m_command->getResultMatrix();
        if (m_lastRowOnly && values.n_rows > 1)
            return values.row(values.n_rows - 1);
        return values;
    }

    OtherPara_UVE currentOtherPara()
    {
        return makeOtherPara_UVE(m_panel ? m_panel->noiseVarNumSpinBox->value() : 0, this->getYNames(),
                                 this->maxPCSpinBox->value(), this->currentCenterMethod(),
                                 this->currentScaleMethod(), this->currentCVType(), this->segNumSpinBox->value(),
                                 this->currentCVIndex());
    }

    // setParm0 and the method's setParm from the widgets.
    void fillCommand()
    {
        this->writeFixedParameters(m_command);
        m_command->setParm(1, static_cast<KVB::CV_Type>(this->currentCVType()), KVB::CV_Y_Original,
                           this->segNumSpinBox->value(), this->maxPCSpinBox->value(), 1, this->currentCVIndex(),
                           m_panel ? m_panel->noiseVarNumSpinBox->value() : 0, arma::rowvec(), arma::rowvec(),
                           static_cast<KVB::CDataPretreat::CenterMethod>(this->currentCenterMethod()),
                           static_cast<KVB::CDataPretreat::ScaleMethod>(this->currentScaleMethod()));
    }

private:
    KVB::Interfaces::NodeCommandVarSelUVE* m_command = nullptr;
    varSelect_UVE_PropertyWidget* m_panel = nullptr;
    QString m_recordKey;
    bool m_lastRowOnly = false;
    bool m_defaultSegments = true;
    OtherPara_UVE m_other;
};
