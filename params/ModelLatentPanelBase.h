#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QSpinBox>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"
#include "params/ModelParaChoices.h"

class QGroupBox;

// What the panels of the latent-variable models (the PLS family, PCA,
// PCA-MD, PCR) share: a dialog that is never shown and owns the group box
// "Parameters Setting." (paraGroupBox) that a host places in its own layout,
// with the eight values every such command holds: K-fold, maximum number of
// components and starting sample (shown), the cross-validation kind,
// centring and scaling (shown), and the algorithm and y order (hidden
// combos that only carry the command's codes).
//
// Bound to a command of its class, the panel shows the command's values,
// writes nothing while it fills, and from then on writes every change once
// and shows what the command then holds. Without a command it shows the
// method's stored defaults and stores the shown values on
// saveParaDefaultValue (setValueToDefault).
//
// The panel owns its group box: deleting the panel deletes the group box
// (and the hidden combos), wherever it is placed.
class ModelLatentPanelBase : public QDialog
{
    Q_OBJECT
public:
    ~ModelLatentPanelBase() override;

    // Store the shown values as the method's defaults; the same operation under both names.
    virtual bool saveParaDefaultValue() = 0;
    bool setValueToDefault() { return saveParaDefaultValue(); }
    // Show the method's stored defaults.
    virtual bool setParaDefaultValue() = 0;
    // Show the command's values; false when the node is not of the panel's command class.
    virtual bool readParaFromNode() = 0;

    QObject* node() const { return m_node; }

    QPointer<QGroupBox> paraGroupBox;
    QComboBox* algorithmCombo = nullptr;   // hidden
    QComboBox* cvTypeCombo = nullptr;
    QComboBox* yOrderCombo = nullptr;      // hidden
    QComboBox* centerCombo = nullptr;
    QComboBox* scaleCombo = nullptr;
    QSpinBox* foldSpinBox = nullptr;
    QSpinBox* maxPCSpinBox = nullptr;
    QSpinBox* startSpinBox = nullptr;

protected slots:
    // Writes the shown values into the command (one setParm) and shows what
    // it holds; false when the node is not of the panel's command class.
    virtual bool setValueToNode() = 0;

protected:
    // algorithms: the hidden algorithm combo's items.
    ModelLatentPanelBase(QObject* node, std::initializer_list<ModelParaChoices::Item> algorithms);

    // Sets the three counts, then selects the codes (a code no item carries
    // leaves that combo as it was); emits nothing.
    void showValues(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder, int center, int scale);
    // Connects every field, the hidden combos included, to setValueToNode.
    void wireFields();

    // What a member's constructor does once built: bound to a Command it
    // shows the command's values and writes every change from then on;
    // without a node it shows the stored defaults; a node of another class
    // leaves the fields as built.
    template <class Command>
    void bindTo(QObject* node)
    {
        if (qobject_cast<Command*>(node)) {
            readParaFromNode();
            wireFields();
        } else if (!node) {
            setParaDefaultValue();
        }
    }

    // Shows the eight values of a command or of its record of the stored
    // defaults; false when there is none.
    template <class Source>
    bool show(const Source* s)
    {
        if (!s)
            return false;
        showValues(s->getFold(), s->getMaxPC(), s->getStartIndex(), s->getAlgorithm(), s->getCVType(),
                   s->getCVYOrder(), s->getCenterMethod(), s->getScaleMethod());
        return true;
    }

    // Stores the shown values through the record's setDefaultParm (the
    // records that take all eight in one call).
    template <class Algorithm, class Record>
    bool store(Record* r)
    {
        if (!r)
            return false;
        r->setDefaultParm(Algorithm(ModelParaChoices::code(algorithmCombo)),
                          KVB::CV_Type(ModelParaChoices::code(cvTypeCombo)),
                          KVB::CV_Y_Order(ModelParaChoices::code(yOrderCombo)), foldSpinBox->value(),
                          maxPCSpinBox->value(), startSpinBox->value(),
                          KVB::CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                          KVB::CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
        return true;
    }

    // One setParm with the shown values, then shows what the command holds;
    // the lists the panel does not show (segments, weights) stay the
    // command's own. Commands without y weights take none.
    template <class Algorithm, bool WithYWeights, class Command>
    bool write(Command* command)
    {
        if (!command)
            return false;
        const auto algorithm = Algorithm(ModelParaChoices::code(algorithmCombo));
        const auto cvType = KVB::CV_Type(ModelParaChoices::code(cvTypeCombo));
        const auto yOrder = KVB::CV_Y_Order(ModelParaChoices::code(yOrderCombo));
        const auto center = KVB::CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo));
        const auto scale = KVB::CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo));
        bool taken = false;
        if constexpr (WithYWeights)
            taken = command->setParm(algorithm, cvType, yOrder, foldSpinBox->value(), maxPCSpinBox->value(),
                                     startSpinBox->value(), command->getCVIndex(), command->getXWeights(),
                                     command->getYWeights(), center, scale);
        else
            taken = command->setParm(algorithm, cvType, yOrder, foldSpinBox->value(), maxPCSpinBox->value(),
                                     startSpinBox->value(), command->getCVIndex(), command->getXWeights(), center,
                                     scale);
        show(command);
        return taken;
    }

private:
    QObject* m_node = nullptr;
};
