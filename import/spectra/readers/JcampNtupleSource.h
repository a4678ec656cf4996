#pragma once

#include "import/spectra/readers/JcampBlock.h"

// A JCAMP-DX file of the data class NTUPLES: a header, a table of variables
// and a series of pages, each with one data table over two of the variables.
// Every page with a table becomes one data set. The constructor reads the
// whole text; problems are left in warnings().
class JcampNtupleSource : public JcampBlock
{
public:
    explicit JcampNtupleSource(const QString& text);
};
