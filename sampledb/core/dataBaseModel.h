#pragma once

#include <QPointer>
#include <QSet>
#include <QSqlQueryModel>
#include <QStringList>
#include <armadillo>

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// The record table of the sample database window: every record but its
// spectral data, columns in the order of SampleDatabase::listColumns().
// Column 0 carries a check box. A record counts as checked when the user
// checked it; marks follow the record number, so they stay with the record
// when the table is sorted or searched. A record whose GUID is a row GUID of
// the window's matrix (it is in the project's table already) shows a half
// mark that cannot be removed; checking it counts as for any other record.
class dataBaseModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    dataBaseModel(KVB::Interfaces::NodeMatrix* matrix, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows all records (a search condition stays for the next sort).
    void runBaseQuery();
    // Shows the records whose column holds text (part) or equals it.
    // False when the statement fails (the view is then empty).
    bool search(const QString& column, const QString& text, bool part);
    void clearSearch();

    // Record number (Sam_ID) of a row of the current result; 0 for none.
    int recordId(int row) const;
    // The user-checked records of the current result, in view order.
    QList<int> checkedRows() const;
    QList<int> checkedIds() const;
    bool isChecked(int id) const { return m_checked.contains(id); }
    // X and Y of the records in the given rows, in ascending record number.
    bool readData(const QList<int>& rows, QList<arma::rowvec>& xs, QList<arma::rowvec>& ys) const;

    KVB::Interfaces::NodeMatrix* matrix() const;
    // The current sort: column name (empty for none) and direction.
    QString sortColumn() const { return m_sortColumn; }

public slots:
    // Sorts by column col, descending and ascending by turns.
    bool mSort(int col);

signals:
    void refreshView();

private:
    // The base query, with the search condition when withSearch, then orderBy.
    bool execute(bool withSearch, const QString& orderBy);
    bool inMatrix(int row) const;

    QSet<int> m_checked;              // record numbers
    QString m_searchColumn;           // empty: no condition
    QString m_searchText;
    bool m_searchPart = true;
    bool m_nextDescending = true;
    QString m_sortColumn;
    QPointer<KVB::Interfaces::NodeMatrix> m_matrix;
};
