#pragma once

#include <QStandardItemModel>

#include <armadillo>

// A read-only table model over a matrix of doubles: the counts are the
// matrix's, every cell is read from the matrix when a view asks for it, no
// item is ever made. Used to show the axis and spectra of an SPC file.
class spcfileViewModel : public QStandardItemModel
{
    Q_OBJECT
public:
    spcfileViewModel();

    // Shows m (copied). An empty m leaves a table without rows and columns.
    void setMatrix(arma::mat m);
    const arma::mat& matrix() const { return m_matrix; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    arma::mat m_matrix;
};
