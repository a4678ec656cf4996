#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of the median filter: the left and right window sizes, coupled
// while "Window Size Synchronization" is checked. Hosts embed mGroupBox; the
// panel itself is never shown.
class preSmoothingMedianFilterPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    preSmoothingMedianFilterPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr, bool showSync = true);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QCheckBox* mCheckSync = nullptr;
    QLabel* mLabelLeftWnd = nullptr;
    QSpinBox* mSpinLeftWnd = nullptr;
    QLabel* mLabelRightWnd = nullptr;
    QSpinBox* mSpinRightWnd = nullptr;

signals:
    // A parameter changed; the command already holds it.
    void paraChanged();

public slots:
    // Command to widgets.
    void getParas();
    // Widgets to command, once; the widgets then show what the command holds.
    void setParas();
    // The window box that sent the change gives its size to the other while synchronised.
    void synchronizeWndSizeSlot();
    // Checking the synchronisation gives the left size to the right window.
    void whetherSynchronizeWndSizeSlot();

private slots:
    void onValueEdited();

private:
    bool writeCommand();
};
