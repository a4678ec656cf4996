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

// Orthogonal signal correction: the number of components (hidden), the
// dependent variable y, which the OSC dialog fills and reads, and the
// variant, which only the default-parameter editor reads. Hosts embed
// mGroupBox; the panel itself is never shown.
class pretreatOSCPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatOSCPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    // The chosen dependent variable's name.
    QString selectedYName() const;

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelLVs = nullptr;
    QSpinBox* mSpinLVs = nullptr;
    QLabel* mLabelY = nullptr;
    QComboBox* mComboY = nullptr;
    QComboBox* mComboMethod = nullptr;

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
