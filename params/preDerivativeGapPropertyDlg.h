#pragma once

#include <QDialog>

#include "params/ParmTableFields.h"

class QGroupBox;
class QLabel;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of the gap derivative: the gap size, which must be odd for
// derivative orders 1 and 3, and the derivative order. Hosts embed
// mGroupBox; the panel itself is never shown.
class preDerivativeGapPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    preDerivativeGapPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelNGap = nullptr;
    QSpinBox* mSpinNGap = nullptr;
    QLabel* mLabelOrder = nullptr;
    QSpinBox* mSpinOrder = nullptr;

signals:
    // A parameter changed; the command already holds it.
    void paraChanged();

public slots:
    // Command to widgets.
    void getParas();
    // Widgets to command, once; the widgets then show what the command holds.
    void setParas();

private slots:
    // When an edit finishes: orders 1 and 3 take an odd gap (an even one is
    // lowered by one), and the gap box's tool tip says so.
    void EvenOrOdd();
    // A gap change is announced unless it leaves an even gap where an odd one is due.
    void on_mSpinNGap_Changed();
    void onOrderEdited();

private:
    bool writeCommand();

    ParmTableFields m_fields;
};
