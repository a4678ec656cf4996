#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QComboBox;
class QPushButton;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Asks how a matrix is drawn as a line, area, stick, bar or image plot
// before the plot node is made: whether each row or each column becomes a
// curve (the priority) and which line of the matrix gives the x values.
//
// The x-axis list holds, for "Row First", the column-name lines, "No." (the
// running number 1, 2, ...) and the X rows; for "Column First" the row-name
// columns, "No." and the Y columns. Every entry carries its key as item data
// (the line's GUID, or "theNumberFromOne"), so two lines of the same title
// stay two entries with keys of their own; the key of a name line is not
// numeric, the others are. An entry without a GUID leaves the previous key
// in force.
//
// The dialog only reads the matrix. OK and Cancel set the OK flag and hide
// the dialog, which ends the caller's exec(); the caller then reads the
// getters and deletes it. The caller's row flag always follows the priority
// box; its exterior flag is set to true.
class PlotTypeDlg : public QDialog
{
    Q_OBJECT
public:
    PlotTypeDlg(int curveType, int selectionShape, bool* isRow, bool* isExterior,
                KVB::Interfaces::NodeMatrix* matrix, bool disablePriority);

    QString getAxisX() const { return m_axisX; }
    bool isAxisXNumeric() const { return m_axisXNumeric; }
    bool isOkClicked() const { return m_ok; }

    // Title and icon of the plot-type dialogs for a curve type ("Unknown"
    // and the line icon for a type without its own).
    static QString curveTypeTitle(int curveType);
    static QIcon curveTypeIcon(int curveType);

    // Fills an x-axis box from the matrix for the given priority (see the
    // class comment); the box's current entry becomes the first one.
    static void fillAxisX(QComboBox* box, const KVB::Interfaces::NodeMatrix* matrix, bool rowFirst);
    // Appends one entry per title, keyed by the GUID of the same position
    // (a title without one has no key), and the running-number entry "No.".
    static void addAxisEntries(QComboBox* box, const QVector<QString>& titles, const QStringList& guids,
                               bool numeric);
    static void addRunningEntry(QComboBox* box);
    // The key and numeric flag of entry index of a box filled by fillAxisX;
    // false, leaving both alone, for an entry without a key.
    static bool axisKeyAt(const QComboBox* box, int index, QString& key, bool& numeric);

private slots:
    void isRowChange();
    void isAxisXChange(int index);
    void okBtnSlot();
    void cancelBtnSlot();

private:
    bool m_disablePriority;
    QComboBox* m_priorityBox = nullptr;
    QComboBox* m_axisXBox = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    bool* m_isRow;
    bool* m_isExterior;
    bool m_axisXNumeric = true;
    QString m_axisX;
    KVB::Interfaces::NodeMatrix* m_matrix;
    bool m_ok = false;
    int m_curveType;
    int m_selectionShape;
};
