#pragma once

#include <QDialog>
#include <QPointer>

#include "params/ModelParaChoices.h"

class QComboBox;
class QGroupBox;
class QSpinBox;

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

private:
    QObject* m_node = nullptr;
};
