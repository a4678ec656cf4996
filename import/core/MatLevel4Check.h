#pragma once

#include <QByteArray>

// Walks the variables of a MATLAB level-4 file before matio opens it. matio
// allocates a level-4 variable's name as long as its header says, before it
// reads a byte of it (opening the file already reads the first header), and
// skips over data as long as the header says, and reads a sparse matrix's
// rows of indices and values as many as its header says, whatever its
// columns, and a column start for every column that the last of those rows
// declares: a damaged header asks for gigabytes. Each header is 20 bytes
// (type, rows, columns, imaginary flag, name length as 32-bit integers in the
// byte order the type names), then the name, then the real and imaginary
// values.
class MatLevel4Check
{
public:
    // False when the file is taken for a level-4 file (it is no level-5 or
    // 7.3 file, whose 128-byte header names its version) and one of its
    // variables, as matio would find them, declares a name or values longer
    // than the rest of the file, or is a sparse matrix whose own rows or
    // columns are negative, not a number or more than
    // MatFileReader::MaxValues. True otherwise, also when the file cannot be
    // read (matio decides then).
    static bool fits(const QByteArray& localFileName);
};
