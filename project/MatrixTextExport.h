#pragma once

#include <QString>

namespace KVB {
namespace Interfaces {
class NodeMatrix;
class NodeMatrixSubSet;
} // namespace Interfaces
} // namespace KVB

// Writes a matrix or a subset as delimited text in the layout in which the
// tables show it: the label and X rows above, the name and Y columns to the
// left of the values, with the titles the table shows above the name and Y
// columns in the first line. Cells that hold the separator, a quote or a line
// break are quoted; numbers read back to the same double; a NaN cell is empty.
class MatrixTextExport
{
public:
    // separator goes between the cells. False, with the reason in error,
    // when the file cannot be written; the previous file is then untouched.
    static bool write(const QString& fileName, const QString& separator, KVB::Interfaces::NodeMatrix* matrix,
                      QString* error = nullptr);
    static bool write(const QString& fileName, const QString& separator, KVB::Interfaces::NodeMatrixSubSet* subset,
                      QString* error = nullptr);
};
