#pragma once

#include <qwt_plot_curve.h>

#include "qwtext/GuidTag.h"

// A QwtPlotCurve that carries a GUID (QwtExt::setGUID / getGUID).
class TaggedCurve : public QwtPlotCurve, public GuidTag
{
public:
    explicit TaggedCurve(const QString& title = QString());
    explicit TaggedCurve(const QwtText& title);
    ~TaggedCurve() override;
};
