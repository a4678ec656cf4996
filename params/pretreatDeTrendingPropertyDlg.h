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

// The order of the polynomial that detrending removes from every row. Hosts
// embed mGroupBox; the panel itself is never shown.
class pretreatDeTrendingPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatDeTrendingPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelPolyOrder = nullptr;
    QSpinBox* mSpinPolyOrder = nullptr;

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
