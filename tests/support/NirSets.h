#pragma once

// The near-infrared sets of tests/data as plain numbers: gasoline.csv (60
// samples: name, octane, 401 absorbances at 900-1700 nm), tecator.csv (215
// samples: name, water, fat, protein, 100 absorbances) and yarn.csv (28
// samples: name, density, the train flag, 268 absorbances).

#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

#include <armadillo>

namespace TestSupport {

struct NirSet
{
    QStringList header;            // the column titles, without their quotes
    QVector<QStringList> fields;   // every sample's fields as written
    arma::mat values;              // every column after the name, as numbers (text reads 0)

    bool isEmpty() const { return values.is_empty(); }
    // The titles from column `first` on read as numbers ("900 nm" reads 900).
    arma::vec axis(int first) const;
};

// Reads tests/data/<file>; lines whose field count differs from the
// header's are left out. Empty when the file cannot be read.
NirSet readNirSet(const QString& file);

// gasoline.csv: the 60 spectra (rows) x 401 variables; `axis` gets the
// wavelengths (nm), `octane` the y column. False when the file cannot be
// read.
bool loadGasolineSpectra(arma::mat& X, arma::vec* axis = nullptr, arma::vec* octane = nullptr);

} // namespace TestSupport
