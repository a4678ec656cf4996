#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include <qwt_plot.h>

#include <algorithm>
#include <utility>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "varsel/dialogs/OtherPara_MWPLS.h"
#include "varsel/dialogs/SearchSizeChecks.h"
#include "varsel/panels/varSelect_MWPLS_PropertyWidget.h"

// Moving-window PLS on either twin of the frame. No cross-validation; the
// window is odd and at most half the variables, the latent variables fewer
// than the window (and at most 10 in a pane). Each variable is shown with
// the last column of the command's result and judged against a threshold
// above zero only.
template <class Frame>
class MwplsMethod : public Frame
{
public:
    template <class... Args>
    explicit MwplsMethod(Args&&... args) : Frame(std::forward<Args>(args)...)
    {
    }

    void on_computeBtn_clicked() override
    {
        if (!mwpls)
            return;
        int p = 0;
        if (!this->hasNoData() && this->getVariableCount(p)) {
            const QString refusal = SearchSizeChecks::movingWindow(p, panel->wndSizeSpinBox->value());
            if (!refusal.isEmpty()) {
                SearchSizeChecks::warn(this, refusal);
                return;
            }
        }
        if (this->runSelection([this] { writeCommand(); }) != 0)
            return;
        this->drawResult(values(), mwpls, true);
    }

    void doWhenFixedParaChanged() override
    {
        if (mwpls)
            this->reselect(mwpls, values(), true);
    }

    void saveOtherPara() override { m_saved = currentOtherPara(); }
    bool isOtherParaChanged() override { return isOtherParaDiff_MWPLS(m_saved, currentOtherPara()); }

    void selfDoWhenMatChanged() override
    {
        int p = 0;
        if (!this->getVariableCount(p) || p <= 0)
            return;
        this->maxVarNumSpinBox->setRange(1, p);
        this->maxVarNumSpinBox->setValue(p);
        panel->wndSizeSpinBox->setRange(7, p / 2);
        panel->validateEvenOrOddQuality();
        doWhenWndSizeChanged(panel->wndSizeSpinBox->value());
    }

    void setParaDefaultValue() override
    {
        const auto* record = KVB::Interfaces::NodeDefultValue::Instance()
                                 ->getDefault<KVB::Interfaces::NodeCommandVarSelMWPLS>(
                                     QStringLiteral("CommandVarSel_MWPLS"));
        if (!record)
            return;
        this->maxPCSpinBox->setValue(record->getMaxPC());
        this->selectCenterMethod(record->getCenterMethod());
        this->selectScaleMethod(record->getScaleMethod());
        this->thresholdSpinBox->setValue(record->getThredShold());
        panel->setParaDefaultValue();
    }

    // The latent variables stay below the window (and within the pane's
    // cap).
    void doWhenWndSizeChanged(int window)
    {
        int most = window - 1;
        if (m_latentCap > 0)
            most = std::min(most, m_latentCap);
        this->maxPCSpinBox->setRange(1, std::max(1, most));
    }

    varSelect_MWPLS_PropertyWidget* mwplsPanel() const { return panel; }

protected:
    // The frame's boxes as moving-window PLS sets them; after
    // setupFrame(panel). latentCap 0: no cap beyond the window.
    void shapeFrame(int latentCap)
    {
        m_latentCap = latentCap;
        const int cv = this->tabWidget->count() > 1 ? 1 : -1;
        if (cv >= 0)
            this->tabWidget->removeTab(cv);
        this->thresholdSpinBox->setSingleStep(0.1);
        this->thresholdSpinBox->setRange(0, 10000000);
        this->maxVarNumSpinBox->setRange(1, 10000000);
        panel->wndSizeSpinBox->setRange(7, 10000000);
        this->maxPCSpinBox->setRange(1, 10000000);
    }

    void connectWindow()
    {
        QObject::connect(panel->wndSizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
                         [this](int w) { doWhenWndSizeChanged(w); });
    }

    // The judged value of each variable: the last column of the result, as
    // one row.
    arma::mat values() const
    {
        if (!mwpls || mwpls->getResultMatrix().is_empty())
            return arma::mat();
        const arma::mat& r = mwpls->getResultMatrix();
        return arma::mat(r.col(r.n_cols - 1).t());
    }

    void writeCommand()
    {
        mwpls->setParm0(this->thresholdSpinBox->value(), this->maxVarNumSpinBox->value(), this->forceIncludeIndices(),
                        this->forceExcludeIndices());
        mwpls->setParm(this->maxPCSpinBox->value(), panel->wndSizeSpinBox->value(), 1,
                       KVB::CDataPretreat::CenterMethod(this->currentCenterMethod()),
                       KVB::CDataPretreat::ScaleMethod(this->currentScaleMethod()));
    }

    OtherPara_MWPLS currentOtherPara()
    {
        return makeOtherPara_MWPLS(panel->wndSizeSpinBox->value(), this->getYNames(), this->maxPCSpinBox->value(),
                                   this->currentCenterMethod(), this->currentScaleMethod());
    }

    KVB::Interfaces::NodeCommandVarSelMWPLS* mwpls = nullptr;
    varSelect_MWPLS_PropertyWidget* panel = nullptr;

private:
    OtherPara_MWPLS m_saved;
    int m_latentCap = 0;
};
