#pragma once

#include <QMessageBox>

#include <exception>
#include <new>

#include "algorithms/Result.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/matrix/NodeMatrix.h"
#include "varsel/dialogs/VarSelMethodText.h"
#include "varsel/dialogs/VarSelYOnlyDialogT.h"

// The dialogs of the methods with one value per variable and no model
// settings (Fisher ratio, weighted and unweighted loadings). GuiThread: the
// run goes straight through the batch node on the GUI thread and its
// failures are caught and told here (Fisher ratio, unweighted loadings);
// otherwise it goes through the background runner. The threshold applies
// above zero only.
template <class Cmd, bool GuiThread>
class VarSelLoadingDialogT : public VarSelYOnlyDialogT<Cmd>
{
public:
    void on_computeBtn_clicked() override
    {
        const int code =
            GuiThread ? runHere() : this->runSelection([this] { this->writeFixedParameters(this->m_command); });
        if (code != 0)
            return;
        const arma::mat values = this->m_command->getResultRow();
        if (values.n_cols == 0) {
            this->showCalculationFailed();
            return;
        }
        this->drawResult(values, this->m_command, true);
    }

    void doWhenFixedParaChanged() override
    {
        this->reselect(this->m_command, this->m_command->getResultRow(), true);
    }

    // A run on the GUI thread that failed leaves the earlier result on
    // screen, which is not one of the parameters shown: OK then asks for a
    // new run, and applies nothing while the runs keep failing.
    bool isOtherParaChanged() override
    {
        return m_runFailed || VarSelYOnlyDialogT<Cmd>::isOtherParaChanged();
    }

    void on_okBtn_clicked() override
    {
        if (!m_runFailed)
            VarSelYOnlyDialogT<Cmd>::on_okBtn_clicked();
    }

    // New data: every variable may be kept.
    void selfDoWhenMatChanged() override
    {
        int p = 0;
        if (this->getVariableCount(p)) {
            this->maxVarNumSpinBox->setRange(1, std::max(1, p));
            this->maxVarNumSpinBox->setValue(p);
        }
    }

protected:
    // slotName: the qualified name of the leaf's compute, as the exception
    // message names it.
    VarSelLoadingDialogT(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                         const QString& icon, const QString& recordKey, double thresholdStep, const QString& slotName)
        : VarSelYOnlyDialogT<Cmd>(treeModel, projectNode, parent, icon, recordKey), m_slotName(slotName)
    {
        this->finishConstruction(0, 10000000, thresholdStep);
    }

private:
    // The run on the GUI thread: the working copy, setParm0, the batch node,
    // and every failure told in a box. Returns the run's code (-1 when
    // nothing ran or it threw, -4 out of memory).
    int runHere()
    {
        if (this->hasNoData() || !this->getSelectedMatrix() || !this->workingMatrix())
            return -1;
        KVB::Interfaces::NodeMatrix* copy = VarSelectFrameCore::makeWorkingCopy(this->workingMatrix());
        if (!copy)
            return -1;
        this->writeFixedParameters(this->m_command);
        const QStringList yNames = this->getYNames();
        KVB::Interfaces::NodeBase* out = nullptr;
        const KVB_OrvaneDLL_Control_Data control(false, false);
        int code = -1;
        bool memoryTold = false;
        try {
            code = this->batchNode->Apply2Matrix(out, copy, true, nullptr, nullptr, nullptr, nullptr, yNames, control);
        } catch (const std::bad_alloc&) {
            warn(VarSelMethodText::tr("Out of Memory!"));
            memoryTold = true;
            code = -4;
        } catch (const std::exception& e) {
            warn(VarSelMethodText::tr("Calculate failed!")
                 + QStringLiteral("\n\nexception in %1():  %2").arg(m_slotName, QString::fromLocal8Bit(e.what())));
            code = -1;
        } catch (...) {
            warn(VarSelMethodText::tr("Calculate failed!"));
            code = -1;
        }
        delete copy;
        delete out;
        // Nothing passed the threshold: the values are drawn all the same.
        if (code == KVB::ResultNothingSelected)
            code = 0;
        m_runFailed = code != 0;
        if (code == -4 && !memoryTold)
            warn(VarSelMethodText::tr("Out of Memory!"));
        if (code != 0)
            this->showCalculationFailed();
        return code;
    }

    static void warn(const QString& text)
    {
        QMessageBox::warning(nullptr, VarSelMethodText::tr("Warning!"), text);
    }

    QString m_slotName;
    bool m_runFailed = false;
};
