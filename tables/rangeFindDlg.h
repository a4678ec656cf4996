#pragma once

#include <QDialog>
#include <QModelIndexList>

class QDoubleSpinBox;
class QStandardItemModel;
class QTableWidget;

// Modeless range-find dialog of the matrix editor: cells whose value lies
// between two bounds. Its buttons call the editor's slot_rangeFindNext,
// slot_rangeFindAll and slot_closeRangeFindDlg; choosing rows of the hit
// list emits selectedRowChanged with the 0-based cells.
class rangeFindDlg : public QDialog
{
    Q_OBJECT
public:
    explicit rangeFindDlg(QWidget* editor);

    QDoubleSpinBox* lowerBound() const { return m_lower; }
    QDoubleSpinBox* upperBound() const { return m_upper; }
    QTableWidget* resultTable() const { return m_results; }
    void showResults(const QModelIndexList& hits, QStandardItemModel* model, const QString& tableName);

signals:
    void selectedRowChanged(QList<int> rows, QList<int> columns);

public slots:
    void slot_rowChanged();

private:
    QDoubleSpinBox* m_lower = nullptr;
    QDoubleSpinBox* m_upper = nullptr;
    QTableWidget* m_results = nullptr;
};
