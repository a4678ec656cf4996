/*
 * Serves a matrix to table views: setMatrix stores it and sets the model's counts inside one
 * reset, and data then reads each value from the stored matrix.
 */
#include "import/core/spcfileViewModel.h"

spcfileViewModel::spcfileViewModel()
    : QStandardItemModel(nullptr)
{
}

void spcfileViewModel::setMatrix(arma::mat m)
{
    beginResetModel();
    if (m.n_elem > 0) {
        m_matrix = std::move(m);
        setRowCount(int(m_matrix.n_rows));
        setColumnCount(int(m_matrix.n_cols));
    } else {
        setRowCount(0);
        setColumnCount(0);
    }
    endResetModel();
}

QVariant spcfileViewModel::data(const QModelIndex& index, int role) const
{
    // Checks against the matrix itself, so an index past its last row or column gives an empty
    // QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0 || index.column() < 0
        || arma::uword(index.row()) >= m_matrix.n_rows || arma::uword(index.column()) >= m_matrix.n_cols)
        return QVariant();
    return m_matrix(arma::uword(index.row()), arma::uword(index.column()));
}

Qt::ItemFlags spcfileViewModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
