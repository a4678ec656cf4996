#pragma once

#include <QByteArray>
#include <QString>

// Walks the variables of a MATLAB level-4 file before matio opens it. Each
// variable is a header of 20 bytes (type, rows, columns, imaginary flag,
// name length as 32-bit integers in the byte order the type names), then the
// name, ended by a zero byte within its length, then the real and imaginary
// values; the next header follows at once, and the last variable ends with
// the file. matio trusts every header: it allocates a name as long as a
// header says before it reads a byte of it (opening the file already reads
// the first header), steps to the next header by the size of the values the
// dimensions declare, takes whatever bytes it finds there as that header (or
// stops listing without a word), overwrites the last byte of a name with a
// zero, and reads a sparse matrix's rows of indices and values as many as
// its header says and a column start for every column that the last of those
// rows declares. A damaged header asked for gigabytes; a variable with more
// values than its dimensions was read short without a remark.
class MatLevel4Check
{
public:
    // Longest name a header may declare (MATLAB's are at most 63 characters).
    static constexpr qint64 MaxNameBytes = 64 * 1024;

    // Empty when matio may open the file: it has the 128-byte header of a
    // level-5 or 7.3 file (matio decides on those), it is empty (matio reads
    // no variable), or every variable's header is consistent and its name and
    // values fill the file exactly up to the next header or the end.
    // Otherwise the reason, for the user, naming the variable where its name
    // can be read: a file that begins as a level-5 one but whose header is
    // cut, has no byte-order mark or declares an unknown version; a file cut
    // within its first 20 bytes, or whose first header is of no known type
    // (a type code out of range in either byte order, a VAX or Cray number
    // format, a hundreds digit other than 0, a precision above 5, a class
    // above 2), which matio opens as nothing at all, with the field that is
    // out of range; a header of no known
    // type after a variable, a name length out of bounds or past the end of
    // the file, a name that is empty or not ended within its length, an
    // imaginary flag other than 0 or 1 (or on a text), negative dimensions,
    // values the file does not hold, or a sparse matrix whose table is not of
    // 3 or 4 columns or whose own size is negative, not a number or more than
    // MatFileReader::MaxValues rows or columns. Nothing is allocated from
    // what a header declares before it was checked against the file.
    static QString check(const QByteArray& localFileName);
};
