#pragma once

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QSpinBox>

#include <cmath>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"
#include "varsel/dialogs/OtherPara_MCUVE.h"
#include "varsel/dialogs/VarSelMethodText.h"
#include "varsel/dialogs/VarSelModelSteps.h"

// MC-UVE over either twin of the frame: Cmd is the command of one model
// flavour, Panel the panel with its Monte-Carlo settings (noise variables,
// runs, share of the samples per run). Written once for the dialogs and the
// workflow panes; VarSelMcuveDialogT and VarSelMcuvePaneT add what differs.
// No cross-validation; the threshold applies on both sides of zero.
template <class Frame, class Cmd, class Panel>
class VarSelMcuveMethodT : public VarSelModelSteps<Frame>
{
public:
    Cmd* methodCommand() const { return m_command; }
    Panel* panel() const { return m_panel; }

    void on_computeBtn_clicked() override
    {
        if (this->hasNoData() || !subsetsFit())
            return;
        const int code = this->runSelection([this] { fillCommand(); });
        if (code == 0)
            showStoredResult();
    }

    void doWhenFixedParaChanged() override
    {
        if (m_command)
            this->reselect(m_command, m_command->getResultMatrix(), false);
    }

    void saveOtherPara() override { m_otherPara = currentOtherPara(); }

    bool isOtherParaChanged() override { return isOtherParaDiff_MCUVE(m_otherPara, currentOtherPara()); }

    // Latent variables, centring, scaling, threshold, then the panel's three
    // settings, from the method's default record.
    void setParaDefaultValue() override
    {
        this->loadModelDefaults(KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Cmd>(m_recordKey));
        m_panel->setParaDefaultValue();
    }

protected:
    template <class... Args>
    explicit VarSelMcuveMethodT(const QString& recordKey, Args... frameArgs)
        : VarSelModelSteps<Frame>(frameArgs...), m_recordKey(recordKey)
    {
    }

    // The panel inside the frame; no cross-validation page.
    void buildMethodFrame()
    {
        m_panel = new Panel(this);
        this->setupFrame(m_panel);
        this->takeOutCrossValidationPage();
    }

    OtherPara_MCUVE currentOtherPara()
    {
        return makeOtherPara_MCUVE(m_panel->noiseSpinBox->value(), m_panel->timesSpinBox->value(),
                                   m_panel->ratioSpinBox->value(), this->getYNames(), this->maxPCSpinBox->value(),
                                   this->currentCenterMethod(), this->currentScaleMethod());
    }

    // setParm0, then the method's parameters: NIPALS, no weights.
    void fillCommand()
    {
        if (!m_command)
            return;
        this->writeFixedParameters(m_command);
        const arma::rowvec noWeights;
        m_command->setParm(1, this->maxPCSpinBox->value(), m_panel->timesSpinBox->value(),
                           m_panel->ratioSpinBox->value(), m_panel->noiseSpinBox->value(), noWeights, noWeights,
                           KVB::CDataPretreat::CenterMethod(this->currentCenterMethod()),
                           KVB::CDataPretreat::ScaleMethod(this->currentScaleMethod()));
    }

    // Each run fits its model on ratio x n samples, which must exceed the
    // latent variables by two (the command's own rule); a run that cannot
    // work is refused here, before anything runs.
    bool subsetsFit()
    {
        int n = 0;
        if (!this->getSampleCount(n))
            return true;
        const double ratio = m_panel->ratioSpinBox->value();
        const long size = std::lround(ratio * double(n));
        const int components = this->maxPCSpinBox->value();
        if (size >= long(components) + 2)
            return true;
        QMessageBox::warning(this, VarSelMethodText::tr("Warning!"),
                             VarSelMethodText::tr("Each run takes %1 of the %2 samples (sampling ratio %3), too few "
                                                  "for %4 latent variables: a run needs at least %5 samples. Raise "
                                                  "the sampling ratio or lower the number of latent variables.")
                                 .arg(size)
                                 .arg(n)
                                 .arg(ratio)
                                 .arg(components)
                                 .arg(components + 2));
        return false;
    }

    // The values of the last run, the threshold lines, the marks and the
    // table.
    void showStoredResult()
    {
        if (!m_command || m_command->getResultMatrix().is_empty())
            return;
        this->drawResult(m_command->getResultMatrix(), m_command, false);
    }

    Cmd* m_command = nullptr;
    Panel* m_panel = nullptr;
    OtherPara_MCUVE m_otherPara;
    QString m_recordKey;
};
