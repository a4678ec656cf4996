#pragma once
// Reads the reference fixtures made by tests/reference/ (format: see
// fixture_io.py): a '#' comment block, then for every matrix a line
// '@name rows cols' followed by its rows. Some older fixtures in
// tests/data/ref are plain tables: readFixtureLines gives their lines.
#include <QString>
#include <QStringList>

#include <armadillo>
#include <map>
#include <vector>

namespace TestSupport {

using Fixture = std::map<QString, arma::mat>;

// The matrices of tests/data/ref/<name> by name ("nan" reads NaN); empty
// when the file cannot be read.
Fixture loadFixture(const QString& name);

// The non-comment lines of tests/data/ref/<name>, split at blanks.
std::vector<QStringList> readFixtureLines(const QString& name);

// Numbers of the fields from `first` on ("nan" reads NaN).
arma::rowvec fixtureNumbers(const QStringList& fields, int first);

} // namespace TestSupport
