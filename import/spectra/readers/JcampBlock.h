#pragma once

#include <QString>

#include "import/spectra/readers/JcampParser.h"

// A compound JCAMP-DX file: the data sets of its inner blocks or pages, and
// the header strings of its outer block.
class JcampBlock : public JcampParser
{
public:
    JcampBlock() = default;
    explicit JcampBlock(qint64 textSize) : JcampParser(textSize) {}

    QString blockTitle;
    QString blockVersion;
    QString blockDataType;
    QString blockOrigin;
    QString blockOwner;
    QString blockLongDate;
    QString blockDate;
    QString blockTime;
    QString blockPathLength;
};
