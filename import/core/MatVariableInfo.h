#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// What a MATLAB file says about one of its variables, without its data.
struct MatVariableInfo
{
    quint32 byteSize = 0;
    int rank = 0;
    int dataType = 0;   // stored element type (1 int8 ... 9 double, 12 int64, 13 uint64)
    int datumSize = 0;
    int classType = 0;  // array class (6 double ... 15 uint64; others are not numeric arrays)
    int isComplex = 0;
    int isGlobal = 0;
    int isLogical = 0;
    std::array<quint32, 16> dims{};
    QByteArray name;
    int memConserve = 0;
    int compression = 0;

    bool isNumericClass() const { return classType >= 6 && classType <= 15; }

    // How many rows x columns pages the variable holds: the product of its
    // dimensions after the second (of the 16 kept), 1 for a matrix. Only the
    // first page is read into a matrix.
    quint64 pageCount() const;

    // A name is text when its bytes are UTF-8 without control characters.
    static bool nameIsText(const QByteArray& name);
    // The name to show: as it reads when it is text, else with every byte
    // outside printable ASCII (and every backslash) written as \xHH, so
    // that it is still told apart from the others (the bytes themselves
    // find the variable).
    static QString nameText(const QByteArray& name);
};
