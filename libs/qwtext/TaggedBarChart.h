#pragma once

#include <qwt_column_symbol.h>
#include <qwt_plot_multi_barchart.h>

#include "qwtext/GuidTag.h"

// A QwtPlotMultiBarChart that carries a GUID (QwtExt::setGUID / getGUID).
class TaggedBarChart : public QwtPlotMultiBarChart, public GuidTag
{
public:
    explicit TaggedBarChart(const QString& title = QString());
    explicit TaggedBarChart(const QwtText& title);
    ~TaggedBarChart() override;

    // The column symbol of series k, or null.
    const QwtColumnSymbol* columnSymbol(int k) const { return symbol(k); }
};
