#include "plot2d/properties/SeriesHitTest.h"

#include <algorithm>
#include <cmath>

#include <QList>
#include <QMap>
#include <qwt_plot_curve.h>

#include "plot2d/properties/Property.h"
#include "plot2d/view/NearestPoint.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/view/SymbolCurve.h"

SeriesHitTest::SeriesHitTest(Property* dialog, PlotPicker* picker) : m_dialog(dialog), m_picker(picker) {}

bool SeriesHitTest::isNearPoint(const QwtPlotCurve* curve, double x, double y) const
{
    if (!curve)
        return false;
    for (size_t i = 0; i < curve->dataSize(); ++i) {
        const QPointF p = m_dialog->plotToCanvas(curve->sample(i));
        if (std::hypot(p.x() - x, p.y() - y) <= m_tolerance)
            return true;
    }
    return false;
}

bool SeriesHitTest::isNearStick(const QwtPlotCurve* curve, double x, double y) const
{
    if (!curve)
        return false;
    const double y0 = m_dialog->plotToCanvas(QPointF(1, 0)).y();
    for (size_t i = 0; i < curve->dataSize(); ++i) {
        const QPointF p = m_dialog->plotToCanvas(curve->sample(i));
        if (std::abs(x - p.x()) <= m_tolerance && y > std::min(p.y(), y0) && y < std::max(p.y(), y0))
            return true;
    }
    return false;
}

bool SeriesHitTest::isNearArea(const QwtPlotCurve* curve, double x, double y) const
{
    if (!curve || curve->dataSize() < 2)
        return false;
    const double T = m_tolerance;
    auto strictlyBetween = [](double v, double a, double b) { return v > std::min(a, b) && v < std::max(a, b); };
    for (size_t i = 0; i + 1 < curve->dataSize(); ++i) {
        const QPointF P = m_dialog->plotToCanvas(curve->sample(i));
        const QPointF Q = m_dialog->plotToCanvas(curve->sample(i + 1));
        const double dx = Q.x() - P.x();
        if (std::abs(dx) >= T) {
            const double k = (Q.y() - P.y()) / dx;
            const double d = std::abs(k * x + (P.y() - k * P.x()) - y) / std::sqrt(k * k + 1);
            if (d <= T && strictlyBetween(x, P.x(), Q.x()) && strictlyBetween(y, P.y(), Q.y()))
                return true;
            if (std::abs(P.y() - Q.y()) <= T && strictlyBetween(x, P.x(), Q.x())
                && std::abs(y - (P.y() + Q.y()) / 2) <= T)
                return true;
        } else if (std::abs(x - (P.x() + Q.x()) / 2) <= T && strictlyBetween(y, P.y(), Q.y())) {
            return true;
        }
    }
    return false;
}

void SeriesHitTest::selectSeries(QwtPlotCurve* curve, const QString& guid)
{
    if (m_picker)
        m_picker->clearSelectedObject();
    m_dialog->deletePreMark();
    m_dialog->showSelectedWidget(guid);
    m_dialog->currentSelectedSlot(curve);
}

bool SeriesHitTest::selectLineAt(double x, double y)
{
    const QMap<QString, QwtPlotItem*> lines = m_dialog->m_series.value(PlotState::KindLine);
    QList<QwtPlotCurve*> curves;
    for (QwtPlotItem* item : lines)
        curves << dynamic_cast<QwtPlotCurve*>(item);
    QwtPlotCurve* hit = nullptr;
    if (!PlotSearch::findCurveNearSegment(curves, x, y, &hit) || !hit)
        return false;
    const QString guid = lines.key(hit);
    if (guid.isEmpty())
        return false;
    selectSeries(hit, guid);
    return true;
}

bool SeriesHitTest::selectStickAt(double x, double y)
{
    const QMap<QString, QwtPlotItem*> sticks = m_dialog->m_series.value(PlotState::KindStick);
    for (auto it = sticks.constBegin(); it != sticks.constEnd(); ++it) {
        auto* c = dynamic_cast<QwtPlotCurve*>(it.value());
        if (isNearStick(c, x, y)) {
            selectSeries(c, it.key());
            return true;
        }
    }
    return false;
}

bool SeriesHitTest::selectScatterAt(double x, double y)
{
    const QMap<QString, QwtPlotItem*> dots = m_dialog->m_series.value(PlotState::KindDot);
    for (auto it = dots.constEnd(); it != dots.constBegin();) {
        --it;
        if (SymbolCurve* s = m_dialog->m_symbolCurves.value(it.key(), nullptr))
            if (s->isDifference() && !s->classCurves().isEmpty())
                continue;
        auto* c = dynamic_cast<QwtPlotCurve*>(it.value());
        if (isNearPoint(c, x, y)) {
            selectSeries(c, it.key());
            return true;
        }
    }
    return false;
}

bool SeriesHitTest::selectAreaAt(double x, double y)
{
    const QMap<QString, QwtPlotItem*> areas = m_dialog->m_series.value(PlotState::KindArea);
    for (auto it = areas.constBegin(); it != areas.constEnd(); ++it) {
        auto* c = dynamic_cast<QwtPlotCurve*>(it.value());
        if (isNearArea(c, x, y)) {
            selectSeries(c, it.key());
            return true;
        }
    }
    return false;
}
