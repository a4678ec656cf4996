/*
 * Passes the chart sheet kind to the base class.
 */
#include "xlsx/Chartsheet.h"

namespace QXlsx {

Chartsheet::Chartsheet(const QString &name) : AbstractSheet(name, ST_ChartSheet) {}

} // namespace QXlsx
