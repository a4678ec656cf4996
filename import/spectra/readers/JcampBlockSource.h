#pragma once

#include "import/spectra/readers/JcampBlock.h"

class JcampDataSet;
class JcampTableState;

// A compound JCAMP-DX file whose outer block has the data type LINK: every
// inner block with a data table becomes one data set; structure blocks
// ("##JCAMPCS") and peak assignments add none. The constructor reads the whole
// text; problems are left in warnings().
class JcampBlockSource : public JcampBlock
{
public:
    explicit JcampBlockSource(const QString& text);

private:
    void finishBlock(JcampDataSet& set, JcampTableState& state);
};
