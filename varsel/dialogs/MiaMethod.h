/*
 * Runs a MIA variable selection from the widget values and selects again when just a fixed value
 * changes. A compute checks the search size, hands writeCommand to the frame's runSelection and
 * draws the command's result matrix once that returns 0. A fixed-value change passes the matrix
 * the command already holds to reselect. The remaining settings are tracked by a record saved in
 * saveOtherPara and compared with the widgets later. The panel pointer has to be set before
 * defaults are loaded or settings compared, since those paths use it unchecked.
 */
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <utility>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "varsel/dialogs/OtherPara_MIA.h"
#include "varsel/dialogs/SearchSizeChecks.h"

// MIA on either twin of the frame, for support vector classification
// (Command NodeCommandVarSelMIA4SVC, Panel varSelect_MIASVC_PropertyWidget)
// or regression (the SVR pair). No latent variables; the SVM settings come
// from the panel, the cross-validation from the frame; each variable's p
// value is judged against a threshold above zero only.
template <class Frame, class Command, class Panel>
class MiaMethod : public Frame
{
public:
    template <class... Args>
    explicit MiaMethod(Args&&... args) : Frame(std::forward<Args>(args)...)
    {
    }

    void on_computeBtn_clicked() override
    {
        if (!mia)
            return;
        int p = 0;
        // Without data or a variable count the size check is skipped and runSelection is still
        // called, so its return value decides what happens next.
        if (!this->hasNoData() && this->getVariableCount(p)) {
            const QString refusal = SearchSizeChecks::mia(p, panel->varNumEachTimeSpinBox->value());
            if (!refusal.isEmpty()) {
                SearchSizeChecks::warn(this, refusal);
                return;
            }
        }
        // The widgets are read inside the callback, so the command receives its parameters when
        // runSelection calls it. A nonzero return leaves the drawn result as it was.
        if (this->runSelection([this] { writeCommand(); }) != 0)
            return;
        this->drawResult(mia->getResultMatrix(), mia, true);
    }

    void doWhenFixedParaChanged() override
    {
        if (mia)
            this->reselect(mia, mia->getResultMatrix(), true);
    }

    void saveOtherPara() override { m_saved = currentOtherPara(); }
    bool isOtherParaChanged() override
    {
        // The regression comparison also looks at the SVM parameter p; for classification a change
        // of p does not count.
        const OtherPara_MIA now = currentOtherPara();
        return panel->isRegression() ? isOtherParaDiff_MIA_SVR(m_saved, now) : isOtherParaDiff_MIA_SVC(m_saved, now);
    }

    void selfDoWhenMatChanged() override
    {
        int n = 0;
        if (!this->getVariableCount(n) || n <= 0)
            return;
        // The range goes first because setValue clamps to the range in force: going from 50 to 200
        // variables, the old maximum would hold the value at 50.
        this->maxVarNumSpinBox->setRange(1, n);
        this->maxVarNumSpinBox->setValue(n);
        // With 10 variables the range is 2 to 8. Below 4 variables the upper bound drops under 2,
        // and Qt then makes 2 the sole legal value.
        panel->varNumEachTimeSpinBox->setRange(2, n - 2);
    }

    void setParaDefaultValue() override
    {
        // The record's name follows the panel while its type follows the template argument, so
        // Panel and Command must be of the same flavour. Without a record the widgets keep their
        // values.
        const Command* record = KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Command>(
            panel->isRegression() ? QStringLiteral("CommandVarSel_MIA_SVR") : QStringLiteral("CommandVarSel_MIA_SVC"));
        if (!record)
            return;
        this->selectCenterMethod(record->getCenterMethod());
        this->selectScaleMethod(record->getScaleMethod());
        this->selectCVType(record->getCVType());
        this->segNumSpinBox->setValue(record->getFold());
        this->thresholdSpinBox->setValue(record->getThredShold());
        panel->setParaDefaultValue();
    }

    Command* miaCommand() const { return mia; }
    Panel* miaPanel() const { return panel; }

protected:
    // The frame's boxes as MIA shows them; after setupFrame(panel).
    void shapeFrame()
    {
        this->maxPCLabel->hide();
        this->maxPCSpinBox->hide();
        this->thresholdSpinBox->setRange(0, 10000000);
        this->thresholdSpinBox->setSingleStep(0.1);
        this->maxVarNumSpinBox->setRange(1, 10000000);
    }

    void writeCommand()
    {
        mia->setParm0(this->thresholdSpinBox->value(), this->maxVarNumSpinBox->value(), this->forceIncludeIndices(),
                      this->forceExcludeIndices());
        // The Command type picks the overload at compile time, which lets one body serve both
        // flavours.
        setMiaParm(mia, panel->getSvmParameter(), panel->varNumEachTimeSpinBox->value(),
                   panel->runTimesSpinBox->value(), panel->criterionCode(), KVB::CV_Type(this->cvTypeComboBox->currentIndex()),
                   this->segNumSpinBox->value(), this->currentCVIndex(),
                   KVB::CDataPretreat::CenterMethod(this->currentCenterMethod()),
                   KVB::CDataPretreat::ScaleMethod(this->currentScaleMethod()));
    }

    // Reads the same widgets as the setMiaParm call in writeCommand, plus the y names. A setting
    // added there must be added here and to the comparison too, or its change goes unnoticed.
    OtherPara_MIA currentOtherPara()
    {
        return makeOtherPara_MIA(panel->getSvmParameter(), panel->varNumEachTimeSpinBox->value(),
                                 panel->runTimesSpinBox->value(), panel->criterionCode(), this->getYNames(),
                                 this->currentCenterMethod(), this->currentScaleMethod(),
                                 this->cvTypeComboBox->currentIndex(), this->segNumSpinBox->value(),
                                 this->currentCVIndex());
    }

    // The two commands differ in the weight rows they take.
    static void setMiaParm(KVB::Interfaces::NodeCommandVarSelMIA4SVC* c, const svm_parameter& svm, int perRun,
                           int runs, int criterion, KVB::CV_Type cv, int fold, const arma::Col<unsigned int>& cvIndex,
                           KVB::CDataPretreat::CenterMethod center, KVB::CDataPretreat::ScaleMethod scale)
    {
        c->setParm(svm, perRun, runs, criterion, false, cv, KVB::CV_Y_Order(10), fold, 1, cvIndex, arma::rowvec(),
                   center, scale);
    }
    static void setMiaParm(KVB::Interfaces::NodeCommandVarSelMIA4SVR* c, const svm_parameter& svm, int perRun,
                           int runs, int criterion, KVB::CV_Type cv, int fold, const arma::Col<unsigned int>& cvIndex,
                           KVB::CDataPretreat::CenterMethod center, KVB::CDataPretreat::ScaleMethod scale)
    {
        c->setParm(svm, perRun, runs, criterion, false, cv, KVB::CV_Y_Order(10), fold, 1, cvIndex, arma::rowvec(),
                   arma::rowvec(), center, scale);
    }

    // While this is null, a compute or a fixed-value change does nothing; writeCommand relies on
    // that check and makes none itself.
    Command* mia = nullptr;
    Panel* panel = nullptr;

private:
    OtherPara_MIA m_saved;
};
