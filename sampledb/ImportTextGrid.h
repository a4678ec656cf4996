#pragma once

#include <QChar>
#include <QString>

#include "import/core/CellGrid.h"

// A text file cut into the cells of the import preview: line by line, at a
// fixed separator or, when each line chooses, at its tab, else comma, else
// semicolon, else space. Cells longer than the preview can draw are cut.
class ImportTextGrid
{
public:
    enum Outcome
    {
        Read,       // grid holds the file
        NoFile,     // no readable file at the path
        TooLarge,   // the file, a line or the cells pass the limits
        NoTable     // a binary file
    };

    // Reads path into grid (left as it was unless Read). maxBytes bounds the
    // file, maxCells the rows times the widest row.
    static Outcome read(const QString& path, bool chooseEachLine, QChar fixed, qint64 maxBytes,
                        qint64 maxCells, CellGrid& grid);
};
