#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

#include "nodes/varsel/NodeCommandVarSel.h"
#include "varsel/dialogs/ModelOtherPara.h"

// The steps the methods on a latent-variable model (selectivity ratio, VIP,
// MC-UVE, S-plot) share, over either twin of the frame (the dialog or the
// pane): their record of other parameters, their reaction to new data and
// their defaults.
template <class Frame>
class VarSelModelSteps : public Frame
{
public:
    using Frame::Frame;

protected:
    // The y names, latent variables, centring and scaling shown now.
    ModelOtherPara currentModelOtherPara()
    {
        return makeModelOtherPara(this->getYNames(), this->maxPCSpinBox->value(), this->currentCenterMethod(),
                                  this->currentScaleMethod());
    }

    // New data: at most one latent variable less than the smaller of the
    // sample and variable counts, and every variable may be kept.
    void limitModelRanges()
    {
        const int bound = this->getComponentBound();
        if (bound != -1)
            this->maxPCSpinBox->setRange(1, std::max(1, bound - 1));
        int p = 0;
        if (this->getVariableCount(p)) {
            this->maxVarNumSpinBox->setRange(1, std::max(1, p));
            this->maxVarNumSpinBox->setValue(p);
        }
    }

    // Latent variables, centring, scaling and threshold of a default record;
    // the maximum count, y and the forced lists keep their values.
    void loadModelDefaults(const KVB::Interfaces::NodeCommandVarSel* record)
    {
        if (!record)
            return;
        this->maxPCSpinBox->setValue(record->getMaxPC());
        this->selectCenterMethod(record->getCenterMethod());
        this->selectScaleMethod(record->getScaleMethod());
        this->thresholdSpinBox->setValue(record->getThredShold());
    }

    // These methods do not cross-validate: the page goes out of the tab
    // widget (it stays alive, its table still answers the frame's checks).
    void takeOutCrossValidationPage()
    {
        const int i = this->tabWidget->indexOf(this->cvPage);
        if (i >= 0)
            this->tabWidget->removeTab(i);
    }

    // The usual ranges of the threshold, latent variables and maximum count;
    // a step of 0 keeps the threshold's step.
    void setModelRanges(double thresholdStep)
    {
        if (thresholdStep > 0)
            this->thresholdSpinBox->setSingleStep(thresholdStep);
        this->thresholdSpinBox->setRange(0, 10000000);
        this->maxPCSpinBox->setRange(1, 10000000);
        this->maxVarNumSpinBox->setRange(1, 10000000);
    }
};
