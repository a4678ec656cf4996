#pragma once

#include <QWidget>

#include "params/ParmTableFields.h"

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of penalised least-squares smoothing: lambda and the order
// of the differences. Hosts embed mGroupBox; the panel itself is never shown.
class preSmoothingPLSPropertyDlg : public QWidget
{
    Q_OBJECT
public:
    preSmoothingPLSPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelLambda = nullptr;
    QDoubleSpinBox* mDSpinLambda = nullptr;
    QLabel* mLabelOrderDiff = nullptr;
    QSpinBox* mSpinOrderDiff = nullptr;

signals:
    // A parameter changed; the command already holds it.
    void paraChanged();

public slots:
    // Command to widgets.
    void getParas();
    // Widgets to command, once; the widgets then show what the command holds.
    void setParas();

private slots:
    void onValueEdited();

private:
    bool writeCommand();

    ParmTableFields m_fields;
};
