#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class DataTableForSelect;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The row and column range pickers: a range line edit of
// 1-based numbers kept in step, both ways, with the whole rows (columns)
// selected in a picking table of the matrix. Callers run the dialog with the
// text of their own range field and, on Accepted, take rangeText().
class DefineLineRangeDlg : public QDialog
{
    Q_OBJECT
public:
    QString rangeText() const;
    QLineEdit* rangeEdit() const { return m_edit; }
    DataTableForSelect* table() const { return m_table; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    QSize sizeHint() const override { return QSize(1200, 800); }

protected:
    DefineLineRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialText, bool rows, QWidget* parent);

protected slots:
    // The table's selection changed: its text replaces the edit's.
    void updateLineEditContets();
    // The user typed: the typed numbers are selected.
    void selectTyped(const QString& text);

private:
    QLineEdit* m_edit = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    DataTableForSelect* m_table = nullptr;
    bool m_rows = true;
};

// "Row Range Definition".
class DefineRowRangeDlg : public DefineLineRangeDlg
{
    Q_OBJECT
public:
    DefineRowRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialText, QWidget* parent = nullptr);
};

// "Column Range Definition".
class DefineColRangeDlg : public DefineLineRangeDlg
{
    Q_OBJECT
public:
    DefineColRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialText, QWidget* parent = nullptr);
};
