#pragma once

#include "import/spectra/readers/JcampParser.h"

// A JCAMP-DX file with one data set: a header of labelled records, one data
// table and "##END". The constructor reads the whole text; exactly one data
// set results, problems are left in warnings().
class JcampSimpleSource : public JcampParser
{
public:
    explicit JcampSimpleSource(const QString& text);
};
