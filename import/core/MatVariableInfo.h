#pragma once

#include <QByteArray>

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
};
