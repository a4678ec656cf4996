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

// Column centring and scaling: none or the mean; none or the standard
// deviation. A command holding another of the codes the computation knows
// shows it as an extra item, so that it is kept. Hosts embed mGroupBox; the
// panel itself is never shown.
class pretreatCenterScalePropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatCenterScalePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelCenter = nullptr;
    QComboBox* mComboCenter = nullptr;
    QLabel* mLabelScale = nullptr;
    QComboBox* mComboScale = nullptr;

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
    // Selects code, adding its item first when the box does not list it.
    void showCenter(int code);
    void showScale(int code);
};
