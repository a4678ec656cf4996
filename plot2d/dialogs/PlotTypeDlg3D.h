#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Asks how a matrix is drawn as a 3-D scatter: "External Plot" (the values
// over an x line and a y line; entries "No.", the X rows or Y columns and, at
// first, the name lines, keyed by GUID) or "Internal Plot" (three lines of
// the matrix against each other), the priority and, for an internal plot of
// columns, the Y column that groups the points ("Dependant Variable y").
// An internal plot needs three selected rows or columns: with fewer the
// choice is limited (see applySelectionLimits). OK and Cancel set the OK
// flag and hide the dialog.
class PlotTypeDlg3D : public QDialog
{
    Q_OBJECT
public:
    PlotTypeDlg3D(bool* isRow, bool* isExterior, KVB::Interfaces::NodeMatrix* matrix, int selectedRows,
                  int selectedColumns);

    QString getAxisX() const { return m_axisX; }
    bool isAxisXNumeric() const { return m_axisXNumeric; }
    QString getAxisY() const { return m_axisY; }
    bool isAxisYNumeric() const { return m_axisYNumeric; }
    QString getDependentY() const { return m_dependentY; }
    bool isOkClicked() const { return m_ok; }

private slots:
    void isRowChange();
    void isAxisXChange(int index);
    void isAxisYChange(int index);
    void isExteriorChange();
    void okBtnSlot();
    void cancelBtnSlot();
    void reframeLayout();
    void doWhenRespondYChanged(int index);

private:
    bool isInternal() const;
    void applySelectionLimits();

    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QGridLayout* m_grid = nullptr;
    QLabel* m_styleLabel = nullptr;
    QLabel* m_priorityLabel = nullptr;
    QLabel* m_axisXLabel = nullptr;
    QLabel* m_axisYLabel = nullptr;
    QLabel* m_dependentLabel = nullptr;
    QComboBox* m_styleBox = nullptr;
    QComboBox* m_priorityBox = nullptr;
    QComboBox* m_axisXBox = nullptr;
    QComboBox* m_axisYBox = nullptr;
    QComboBox* m_dependentBox = nullptr;
    bool* m_isRow;
    bool* m_isExterior;
    bool m_axisXNumeric = true;
    bool m_axisYNumeric = true;
    QString m_axisX;
    QString m_axisY;
    KVB::Interfaces::NodeMatrix* m_matrix;
    bool m_ok = false;
    int m_selectedRows;
    int m_selectedColumns;
    QString m_dependentY;
};
