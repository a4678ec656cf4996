#pragma once

#include <QString>

class PlotPicker;
class Property;
class QwtPlotCurve;

// Which series of a 2-D plot a left press on the canvas reaches while the
// property dialog's "Select" mode is on: the line nearest the press, a
// stick, a scatter point or an area outline within a tolerance of ten
// pixels; the series it reaches is selected in the dialog (its row, its
// panel). The dialog owns it and forwards its hit tests here.
class SeriesHitTest
{
public:
    SeriesHitTest(Property* dialog, PlotPicker* picker);

    // Hit tests in canvas pixels.
    bool isNearPoint(const QwtPlotCurve* curve, double x, double y) const;
    bool isNearStick(const QwtPlotCurve* curve, double x, double y) const;
    bool isNearArea(const QwtPlotCurve* curve, double x, double y) const;
    // Select the series of that kind under the press; false when none.
    bool selectLineAt(double x, double y);
    bool selectStickAt(double x, double y);
    bool selectScatterAt(double x, double y);
    bool selectAreaAt(double x, double y);

private:
    void selectSeries(QwtPlotCurve* curve, const QString& guid);

    Property* m_dialog;
    PlotPicker* m_picker;
    int m_tolerance = 10;
};
