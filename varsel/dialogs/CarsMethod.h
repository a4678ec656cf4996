#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <utility>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "varsel/dialogs/OtherPara_CARS.h"
#include "varsel/dialogs/SearchSizeChecks.h"
#include "varsel/panels/varSelect_CarsPLS_PropertyWidget.h"

// CARS with PLS models on either twin of the frame (the dialog or the
// workflow pane). CARS chooses its variables itself: no plot and no value
// column, the threshold hidden (the command does not use it) and the forced
// lists switched off. A run sets the second result flag; a change of the
// maximum number of variables re-selects from the stored choice.
template <class Frame>
class CarsMethod : public Frame
{
public:
    template <class... Args>
    explicit CarsMethod(Args&&... args) : Frame(std::forward<Args>(args)...)
    {
    }

    void on_computeBtn_clicked() override
    {
        if (!cars)
            return;
        int n = 0;
        if (!this->hasNoData() && this->getSampleCount(n)) {
            const QString refusal = SearchSizeChecks::cars(n, panel->randSamplingCheckBox->isChecked(),
                                                           panel->ratioSpinBox->value(), this->maxPCSpinBox->value());
            if (!refusal.isEmpty()) {
                SearchSizeChecks::warn(this, refusal);
                return;
            }
        }
        if (this->runSelection([this] { writeCommand(kComputeThreshold); }) != 0)
            return;
        this->secondResult = true;
        this->fillResultTableNoValue(cars);
    }

    void doWhenFixedParaChanged() override
    {
        if (!this->secondResult || !cars)
            return;
        this->writeFixedParameters(cars);
        // The table lists what OK applies.
        cars->reSelectVar();
        this->fillResultTableNoValue(cars);
    }

    void saveOtherPara() override { m_saved = currentOtherPara(); }
    bool isOtherParaChanged() override { return isOtherParaDiff_CARS(m_saved, currentOtherPara()); }

    void selfDoWhenMatChanged() override
    {
        int p = 0;
        if (this->getVariableCount(p) && p > 0) {
            this->maxVarNumSpinBox->setRange(1, p);
            this->maxVarNumSpinBox->setValue(p);
        }
        switchOffForcedLists();
    }

    void setParaDefaultValue() override
    {
        const auto* record = KVB::Interfaces::NodeDefultValue::Instance()
                                 ->getDefault<KVB::Interfaces::NodeCommandVarSelCarsPLS>(
                                     QStringLiteral("CommandVarSel_Cars_PLS"));
        if (!record)
            return;
        this->maxPCSpinBox->setValue(record->getMaxPC());
        this->selectCenterMethod(record->getCenterMethod());
        this->selectScaleMethod(record->getScaleMethod());
        this->selectCVType(record->getCVType());
        this->segNumSpinBox->setValue(record->getFold());
        panel->setParaDefaultValue();
    }

protected:
    // What every CARS compute passes as the threshold; the command selects
    // by itself and ignores it.
    static constexpr double kComputeThreshold = 0.99;

    // The frame's boxes as CARS shows them; call after setupFrame(panel).
    void shapeFrame()
    {
        this->dropValueColumn();
        this->thresholdLabel->hide();
        this->thresholdSpinBox->hide();
        this->layoutResultArea(false, false);
        this->maxPCSpinBox->setRange(1, 10000000);
        this->maxVarNumSpinBox->setRange(1, 10000000);
        switchOffForcedLists();
    }

    void switchOffForcedLists()
    {
        this->includeLineEdit->setEnabled(false);
        this->excludeLineEdit->setEnabled(false);
        this->includeSelectBtn->setEnabled(false);
        this->excludeSelectBtn->setEnabled(false);
    }

    // The fixed values (threshold as given) and the method's own into the
    // command.
    void writeCommand(double threshold)
    {
        cars->setParm0(threshold, this->maxVarNumSpinBox->value(), this->forceIncludeIndices(),
                       this->forceExcludeIndices());
        cars->setParm(1, KVB::CV_Type(this->cvTypeComboBox->currentIndex()), KVB::CV_Y_Order(10),
                      this->segNumSpinBox->value(), this->maxPCSpinBox->value(), 1, this->currentCVIndex(),
                      panel->maxRunTimesSpinBox->value(), panel->randSamplingCheckBox->isChecked(),
                      panel->ratioSpinBox->value(), arma::rowvec(), arma::rowvec(),
                      KVB::CDataPretreat::CenterMethod(this->currentCenterMethod()),
                      KVB::CDataPretreat::ScaleMethod(this->currentScaleMethod()));
    }

    OtherPara_CARS currentOtherPara()
    {
        return makeOtherPara_CARS(panel->randSamplingCheckBox->isChecked(), panel->ratioSpinBox->value(),
                                  panel->maxRunTimesSpinBox->value(), this->getYNames(), this->maxPCSpinBox->value(),
                                  this->currentCenterMethod(), this->currentScaleMethod(),
                                  this->cvTypeComboBox->currentIndex(), this->segNumSpinBox->value(),
                                  this->currentCVIndex());
    }

    KVB::Interfaces::NodeCommandVarSelCarsPLS* cars = nullptr;
    varSelect_CarsPLS_PropertyWidget* panel = nullptr;

private:
    OtherPara_CARS m_saved;
};
