#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// Added noise: its level as a percentage of the signal (the command keeps
// the fraction) and its standard deviation. Hosts embed mGroupBox; the
// panel itself is never shown.
class pretreatNoisePropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatNoisePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelNoiseLevel = nullptr;
    QDoubleSpinBox* mDSpinNoiseLevel = nullptr;
    QLabel* mLabelStd = nullptr;
    QDoubleSpinBox* mDSpinStd = nullptr;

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
