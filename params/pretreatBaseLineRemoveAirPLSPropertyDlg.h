#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of airPLS baseline removal: lambda, WEP, DP, the order of
// the differences, the noise level and the most iterations. Hosts embed
// mGroupBox; the panel itself is never shown.
class pretreatBaseLineRemoveAirPLSPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatBaseLineRemoveAirPLSPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelLambda = nullptr;
    QDoubleSpinBox* mDSpinLambda = nullptr;
    QLabel* mLabelWEP = nullptr;
    QDoubleSpinBox* mDSpinWEP = nullptr;
    QLabel* mLabelDP = nullptr;
    QDoubleSpinBox* mDSpinDP = nullptr;
    QLabel* mLabelOrderDiff = nullptr;
    QSpinBox* mSpinOrderDiff = nullptr;
    QLabel* mLabelNoise = nullptr;
    QDoubleSpinBox* mDSpinNoise = nullptr;
    QLabel* mLabelMaxIter = nullptr;
    QSpinBox* mSpinMaxIter = nullptr;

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
};
