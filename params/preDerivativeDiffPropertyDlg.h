#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameter of the difference derivative: its order. Hosts embed
// mGroupBox; the panel itself is never shown.
class preDerivativeDiffPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    preDerivativeDiffPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored default and writes it into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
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
    void onValueEdited();

private:
    bool writeCommand();
};
