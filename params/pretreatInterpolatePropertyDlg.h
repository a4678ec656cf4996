#pragma once

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// Interpolation onto a new, evenly spaced axis: the name of the X-axis row
// it replaces, and the new axis's start, interval and end (the start kept
// below the end). Hosts embed mGroupBox; the panel itself is never shown.
class pretreatInterpolatePropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatInterpolatePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelLabelName = nullptr;
    QComboBox* mComboLabelName = nullptr;
    QLabel* mLabelStart = nullptr;
    QDoubleSpinBox* mDSpinStart = nullptr;
    QLabel* mLabelInterval = nullptr;
    QDoubleSpinBox* mDSpinInterval = nullptr;
    QLabel* mLabelEnd = nullptr;
    QDoubleSpinBox* mDSpinEnd = nullptr;

signals:
    // A parameter changed; the command already holds it.
    void paraChanged();

public slots:
    // Command to widgets.
    void getParas();
    // Widgets to command, once; the widgets then show what the command holds.
    void setParas();
    // Keeps the start below the end: the box that was changed gives way by
    // 0.01 when it reached the other.
    void compareStartAndEnd();

private slots:
    void onNumberEdited();
    void onNameChosen();
    void onNameTyped();

private:
    bool writeCommand();
};
