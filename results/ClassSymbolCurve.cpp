/*
 * Draws a curve's points grouped by class value, each class in its own symbol shape.
 * setClassValues keeps the values by point index and derives the sorted distinct ones. A class's
 * place in that sorted list picks its shape, both in shapeOf and in drawSymbols, so the two
 * lookups must stay in step for a legend to match the plot.
 */
#include "results/ClassSymbolCurve.h"

#include <QPolygonF>
#include <QVector>

#include <qwt_scale_map.h>
#include <qwt_symbol.h>

namespace {
// The order matters: the lowest class value takes the first shape, and a thirteenth class starts
// again at Ellipse.
const QwtSymbol::Style kClassShapes[] = {QwtSymbol::Ellipse, QwtSymbol::Rect,    QwtSymbol::Diamond,
                                         QwtSymbol::Triangle, QwtSymbol::DTriangle, QwtSymbol::Cross,
                                         QwtSymbol::XCross,  QwtSymbol::Star1,   QwtSymbol::Hexagon,
                                         QwtSymbol::LTriangle, QwtSymbol::RTriangle, QwtSymbol::Star2};
constexpr int kShapeCount = int(sizeof(kClassShapes) / sizeof(kClassShapes[0]));
} // namespace

ClassSymbolCurve::ClassSymbolCurve(const QString& title) : TaggedCurve(title)
{
    setStyle(QwtPlotCurve::Dots);
}

void ClassSymbolCurve::setClassValues(const arma::vec& values)
{
    m_classes = values;
    // NaN is dropped first, as it equals nothing and could never match a point. Values {2, NaN, 1,
    // 2} give distinct {1, 2}: Ellipse for 1, Rect for 2.
    const arma::vec finite = values.elem(arma::find_finite(values));
    m_distinct = arma::unique(finite);
}

int ClassSymbolCurve::shapeOf(double classValue) const
{
    for (arma::uword k = 0; k < m_distinct.n_elem; ++k)
        if (m_distinct(k) == classValue)
            return int(kClassShapes[k % kShapeCount]);
    return symbol() ? int(symbol()->style()) : int(QwtSymbol::Ellipse);
}

void ClassSymbolCurve::drawSymbols(QPainter* painter, const QwtSymbol& symbol, const QwtScaleMap& xMap,
                                   const QwtScaleMap& yMap, const QRectF& canvasRect, int from, int to) const
{
    if (!m_differentShapes || m_distinct.is_empty()) {
        QwtPlotCurve::drawSymbols(painter, symbol, xMap, yMap, canvasRect, from, to);
        return;
    }
    // One polygon per class, and one for points without a class.
    QVector<QPolygonF> byClass(int(m_distinct.n_elem) + 1);
    for (int i = from; i <= to && i < int(dataSize()); ++i) {
        const QPointF s = sample(i);
        const QPointF p(xMap.transform(s.x()), yMap.transform(s.y()));
        // Starts at the extra last polygon, which keeps the points whose value is missing or not
        // finite.
        int k = int(m_distinct.n_elem);
        if (arma::uword(i) < m_classes.n_elem)
            for (arma::uword c = 0; c < m_distinct.n_elem; ++c)
                if (m_distinct(c) == m_classes(arma::uword(i))) {
                    k = int(c);
                    break;
                }
        byClass[k].append(p);
    }
    for (int k = 0; k < byClass.size(); ++k) {
        if (byClass.at(k).isEmpty())
            continue;
        if (k == int(m_distinct.n_elem)) {
            symbol.drawSymbols(painter, byClass.at(k));
            continue;
        }
        QwtSymbol shaped(kClassShapes[k % kShapeCount], symbol.brush(), symbol.pen(), symbol.size());
        shaped.drawSymbols(painter, byClass.at(k));
    }
}
