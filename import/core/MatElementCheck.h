#pragma once

#include <QByteArray>
#include <QString>

// Checks a variable of a MATLAB level-5 file (the layout of versions 5 to 7,
// plain or compressed) before matio reads it. matio sizes a numeric array by
// its dimensions and reads that many values whatever its data element holds,
// so a damaged file would give values that were never in it, or part of them
// as if they were all; it allocates them as soon as it meets the tag of the
// values, before it reads any. The check walks the file's elements to the
// variable and compares the values its real part declares, and the bytes the
// file or the compressed stream really holds, with what its dimensions need.
// It reads the file in small blocks and inflates no more of a compressed
// variable than those bytes, and no more than maxValues values' worth.
class MatElementCheck
{
public:
    // Empty when the variable may be read: its values are all there, or it
    // is no numeric array, or the file holds no variable of that name, or
    // the file is not of level 5 (matio decides on those). Otherwise the
    // reason, for the user: its data hold more or fewer values than its
    // dimensions need, or no whole number of them, or the file holds fewer
    // (the array is damaged, however much it declares), or it declares more
    // than maxValues values.
    static QString check(const QByteArray& localFileName, const QByteArray& name, quint64 maxValues);
};
