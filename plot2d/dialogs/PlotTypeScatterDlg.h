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

// Asks how a matrix is drawn as a scatter plot: the plot style ("External
// Plot": rows or columns against an x axis; "Internal Plot": two lines of
// the matrix against each other), the priority ("Row First", "Column
// First"), the x axis of an external plot (entries as PlotTypeDlg offers
// them, keyed by GUID) and, for an internal plot of columns, the Y column
// whose values split the points into classes ("Dependant Variable y").
//
// The caller's row flag follows the priority box (also at construction),
// its exterior flag the style box (true for "External Plot"). While
// "Internal Plot" is chosen the x-axis key keeps its last value. The symbol
// column key is "" until a Y column is chosen and is kept when the list is
// emptied. OK and Cancel set the OK flag and hide the dialog.
class PlotTypeScatterDlg : public QDialog
{
    Q_OBJECT
public:
    // curveType chooses title and icon as for PlotTypeDlg; the form without
    // it is a scatter plot's dialog.
    PlotTypeScatterDlg(int curveType, int selectionShape, bool* isRow, bool* isExterior,
                       KVB::Interfaces::NodeMatrix* matrix, bool disable);
    PlotTypeScatterDlg(int selectionShape, bool* isRow, bool* isExterior, KVB::Interfaces::NodeMatrix* matrix,
                       bool disable);

    QString getAxisX() const { return m_axisX; }
    bool isAxisXNumeric() const { return m_axisXNumeric; }
    QString getSymbolColumn() const { return m_symbolColumn; }
    bool isOkClicked() const { return m_ok; }

private slots:
    void isRowChange();
    void isAxisXChange(int index);
    void isExteriorChange();
    void okBtnSlot();
    void cancelBtnSlot();
    void scatterSymbolColChanged(int index);
    void reLayout();

private:
    bool isInternal() const;
    bool isRowFirst() const;
    // Empties the symbol list and disables it; for an internal plot of
    // columns enables it and lists the Y columns.
    void refillSymbolBox();

    KVB::Interfaces::NodeMatrix* m_matrix;
    bool* m_isRow;
    bool* m_isExterior;
    QComboBox* m_styleBox = nullptr;
    QComboBox* m_priorityBox = nullptr;
    QComboBox* m_axisXBox = nullptr;
    QComboBox* m_symbolBox = nullptr;
    QLabel* m_axisXLabel = nullptr;
    QLabel* m_symbolLabel = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QString m_axisX;
    bool m_axisXNumeric = true;
    QString m_symbolColumn;
    bool m_ok = false;
};
