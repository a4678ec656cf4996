#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class DataTableForSelect;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// "Row Col Range Definition": the name, the kind ("RowSet",
// "ColSet", "SubSet") and the row and column numbers of a new set of a data
// matrix, typed, picked in the matrix or generated every N-th. The opener
// reads the name and the two texts after Ok and makes the set; Ok refuses
// numbers that are not numbers or lie beyond the matrix, with a message, so
// that nothing out of range reaches a set.
class DefineRowColRangeDlg : public QDialog
{
    Q_OBJECT
public:
    DefineRowColRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialRowText, QWidget* parent = nullptr);

    QString rowRangeText() const;
    QString colRangeText() const;
    QString nameText() const;
    QSize sizeHint() const override { return QSize(1200, 800); }

    QLineEdit* rowEdit() const { return m_rowEdit; }
    QLineEdit* colEdit() const { return m_colEdit; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* typeCombo() const { return m_type; }
    QRadioButton* rowRadio() const { return m_rowRadio; }
    QRadioButton* colRadio() const { return m_colRadio; }
    QSpinBox* rowEverySpin() const { return m_rowEvery; }
    QSpinBox* colEverySpin() const { return m_colEvery; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    DataTableForSelect* picker() const { return m_picker; }

public slots:
    void accept() override;

private slots:
    void updateSubSet_Type_changed();
    void updateRow_Col_changed();
    void update_row_every_changed();
    void update_col_every_changed();
    void updateLineEditContets();
    void setRowsOfLineEditBeenSelected(const QString& text);
    void setColsOfLineEditBeenSelected(const QString& text);

private:
    QLineEdit* m_rowEdit = nullptr;
    QLineEdit* m_colEdit = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_type = nullptr;
    QLabel* m_rowEveryLabel = nullptr;
    QLabel* m_colEveryLabel = nullptr;
    QRadioButton* m_rowRadio = nullptr;
    QRadioButton* m_colRadio = nullptr;
    QSpinBox* m_rowEvery = nullptr;
    QSpinBox* m_colEvery = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    DataTableForSelect* m_picker = nullptr;
    int m_rowCount = 0;
    int m_colCount = 0;
};
