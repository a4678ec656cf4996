#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The variant of multiplicative scatter correction: full, common offset or
// common amplification. Hosts embed mGroupBox; the panel itself is never
// shown.
class pretreatMSCPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatMSCPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelMethod = nullptr;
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
