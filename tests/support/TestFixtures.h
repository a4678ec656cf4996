#pragma once
// The gasoline NIR set as a matrix node, shared by the tests of every area
// that works on nodes.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include "nodes/matrix/NodeMatrix.h"

namespace TestFixtures {

// Parses a CSV line of the gasoline file: fields separated by commas, text
// fields in double quotes (no commas or quotes inside them).
QStringList splitCsvLine(const QByteArray& line);

// The gasoline set (60 samples x 401 wavelengths, tests/data/gasoline.csv)
// as a NodeMatrix: sample names as the one name column ("sample"), octane as
// the one Y column ("octane"), the wavelengths in nm as the one X row
// ("Wavelength (nm)"). Returns null when the file cannot be read or is not
// what it should be. The node belongs to parent, or to the caller without one.
KVB::Interfaces::NodeMatrix* loadGasoline(KVB::Interfaces::NodeBase* parent = nullptr,
                                          const QString& name = QStringLiteral("gasoline"));

// Rows first to last of m, every column, as a new matrix of the caller's
// (names, GUIDs and Y kept), named name when one is given.
KVB::Interfaces::NodeMatrix* rowsOf(KVB::Interfaces::NodeMatrix& m, int first, int last,
                                    const QString& name = QString());

} // namespace TestFixtures
