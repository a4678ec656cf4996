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

// The parameters of the Savitzky-Golay derivative: the left and right window
// sizes (coupled while "Window Size Synchronization" is checked), the
// polynomial order, which the windows limit to left + right - 1, and the
// derivative order, which the polynomial order limits to at most 3. Hosts
// embed mGroupBox; the panel itself is never shown.
class pretreatDerivativeSGPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatDerivativeSGPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr, bool showSync = true);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    // The highest derivative order the panel offers for a polynomial order:
    // the command's limit, at most 3.
    static int derivOrderLimit(int polyOrder);

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QCheckBox* mCheckSync = nullptr;
    QLabel* mLabelLeftWnd = nullptr;
    QSpinBox* mSpinLeftWnd = nullptr;
    QLabel* mLabelRightWnd = nullptr;
    QSpinBox* mSpinRightWnd = nullptr;
    QLabel* mLabelPolyOrder = nullptr;
    QSpinBox* mSpinPolyOrder = nullptr;
    QLabel* mLabelDerivOrder = nullptr;
    QSpinBox* mSpinDerivOrder = nullptr;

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
    // The polynomial order takes the range 1 to left + right - 1.
    void doWhenParaWndSizeChanged();
    // The derivative order takes the range 1 to the polynomial order, at most 3.
    void doWhenParaDegreeChanged();
    bool writeCommand();

    // The order limits hold once a window size or order has changed; a
    // freshly built panel shows whatever the command holds.
    bool m_polyLimited = false;
    bool m_derivLimited = false;
};
