#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/settings/NodeDefultValue.h"
#include "varsel/dialogs/OtherPara_YNames.h"
#include "varsel/frame/VarSelectBaseDialog.h"

// A dialog of a method that needs no model settings and no cross-validation
// (Fisher ratio, weighted and unweighted loadings, stepwise MLR): the chosen
// y, the threshold, the maximum count and the forced lists are all it
// takes. Base is the dialog frame or a template on it.
template <class Cmd, class Base = VarSelectBaseDialog>
class VarSelYOnlyDialogT : public Base
{
public:
    ~VarSelYOnlyDialogT() override
    {
        delete this->batchNode;
        this->batchNode = nullptr;
    }

    Cmd* methodCommand() const { return m_command; }

    void on_okBtn_clicked() override { this->applySelection(m_command); }

    // The threshold of the method's default record; nothing else.
    void setParaDefaultValue() override
    {
        if (const Cmd* r = KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Cmd>(m_recordKey))
            this->thresholdSpinBox->setValue(r->getThredShold());
    }

    void saveOtherPara() override { m_otherPara = makeOtherPara_YNames(this->getYNames()); }

    bool isOtherParaChanged() override
    {
        return isOtherParaDiff_YNames(m_otherPara, makeOtherPara_YNames(this->getYNames()));
    }

protected:
    VarSelYOnlyDialogT(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                       const QString& icon, const QString& recordKey)
        : Base(treeModel, projectNode, parent), m_recordKey(recordKey)
    {
        this->setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
        this->setupFrame(nullptr);
        for (QWidget* w : {static_cast<QWidget*>(this->maxPCLabel), static_cast<QWidget*>(this->maxPCSpinBox),
                           static_cast<QWidget*>(this->centerLabel), static_cast<QWidget*>(this->centerComboBox),
                           static_cast<QWidget*>(this->scaleLabel), static_cast<QWidget*>(this->scaleComboBox)})
            if (w)
                w->hide();
        const int cv = this->tabWidget->indexOf(this->cvPage);
        if (cv >= 0)
            this->tabWidget->removeTab(cv);
    }

    // The batch node, the command, the ranges and the default threshold;
    // called by the subclass once its own layout is done.
    void finishConstruction(double thresholdMin, double thresholdMax, double thresholdStep)
    {
        this->batchNode = new KVB::Interfaces::NodeBatchTreatment(QStringLiteral("Batchtreatment"), nullptr);
        m_command = new Cmd(this->batchNode);
        this->thresholdSpinBox->setRange(thresholdMin, thresholdMax);
        this->thresholdSpinBox->setSingleStep(thresholdStep);
        this->maxVarNumSpinBox->setRange(1, 10000000);
        setParaDefaultValue();
    }

    Cmd* m_command = nullptr;
    OtherPara_YNames m_otherPara;
    QString m_recordKey;
};
