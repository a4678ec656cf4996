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

// The parameters of correlation optimised warping: the reference sample
// (shown 1-based, kept 0-based), the segment length and the slack. Hosts
// embed mGroupBox; the panel itself is never shown.
class pretreatAlimentCOWPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatAlimentCOWPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelRefSample = nullptr;
    QSpinBox* mSpinRefSample = nullptr;
    QLabel* mLabelSegment = nullptr;
    QSpinBox* mSpinSegment = nullptr;
    QLabel* mLabelSlack = nullptr;
    QSpinBox* mSpinSlack = nullptr;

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
