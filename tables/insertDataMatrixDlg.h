#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractItemModel;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Creates a new data matrix of a chosen size, filled blank (NaN), as an
// identity, with uniform or normal random values, a constant, or row or
// column serial numbers, and appends it to a node (normally the project)
// under a name derived from "Data". A size the machine cannot hold is
// refused with "Out of Memory!" before anything is allocated.
class insertDataMatrixDlg : public QDialog
{
    Q_OBJECT
public:
    insertDataMatrixDlg(KVB::Interfaces::NodeBase* node, QAbstractItemModel* treeModel, QWidget* parent = nullptr);

    QSpinBox* rowsBox() const { return m_rows; }
    QSpinBox* colsBox() const { return m_cols; }
    QComboBox* kindBox() const { return m_kind; }
    QDoubleSpinBox* valueBox() const { return m_value; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // True once a matrix was added (the receiving node's last child).
    bool created = false;

    // Bytes of memory the process may still allocate; 0 when unknown.
    static quint64 availableMemory();

private slots:
    void slot_ok();
    void slot_initValueChanged(int index);
    void slot_setColsValue(int value);
    void slot_setRowsValue(int value);
    void slot_setColsMaxValue();
    void slot_setRowsMaxValue();

private:
    QSpinBox* m_rows = nullptr;
    QSpinBox* m_cols = nullptr;
    QComboBox* m_kind = nullptr;
    QDoubleSpinBox* m_value = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPointer<KVB::Interfaces::NodeBase> m_node;
    QAbstractItemModel* m_treeModel = nullptr;
};
