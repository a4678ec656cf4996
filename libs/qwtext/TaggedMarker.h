#pragma once

#include <qwt_plot_marker.h>

#include "qwtext/GuidTag.h"

// A QwtPlotMarker that carries a GUID (QwtExt::setGUID / getGUID).
class TaggedMarker : public QwtPlotMarker, public GuidTag
{
public:
    explicit TaggedMarker(const QString& title = QString());
    explicit TaggedMarker(const QwtText& title);
    ~TaggedMarker() override;
};
