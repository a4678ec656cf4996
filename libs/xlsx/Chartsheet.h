#pragma once

#include "xlsx/AbstractSheet.h"

namespace QXlsx {

// A sheet that shows a chart; it has no cells. The chart itself is not read.
class Chartsheet : public AbstractSheet
{
public:
    explicit Chartsheet(const QString &name);
};

} // namespace QXlsx
