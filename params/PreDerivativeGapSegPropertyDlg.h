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

// The parameters of the gap-segment derivative: the segment size, the gap
// size and the derivative order. Orders 1 and 3 take an odd gap, orders 2
// and 4 an odd segment. Hosts embed mGroupBox; the panel itself is never
// shown.
class PreDerivativeGapSegPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    PreDerivativeGapSegPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelSeg = nullptr;
    QSpinBox* mSpinSeg = nullptr;
    QLabel* mLabelGap = nullptr;
    QSpinBox* mSpinGap = nullptr;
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
    // When an edit finishes: the size the order wants odd is lowered by one
    // when even, and the tool tips say which size that is.
    void EvenOrOdd();
    // A gap change is announced only when the order wants an odd gap and gets one.
    void on_mSpinGap_Changed();
    // A segment change is announced only when the order wants an odd segment and gets one.
    void on_mSpinSeg_Changed();
    void onOrderEdited();

private:
    bool writeCommand();

    ParmTableFields m_fields;
};
