#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// Reduction by averaging: whether groups of samples or of variables are
// averaged, and how many make a group. Hosts embed mGroupBox; the panel
// itself is never shown.
class pretreatReduceAveragePropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatReduceAveragePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelRowCol = nullptr;
    QComboBox* mComboRowCol = nullptr;
    QLabel* mLabelFactor = nullptr;
    QSpinBox* mSpinFactor = nullptr;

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
