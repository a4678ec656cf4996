#pragma once

#include <armadillo>

#include "qwtext/TaggedCurve.h"

// A dot curve of result points that can give each class of its points a
// symbol shape of its own: the curve's symbol (size, fill, outline) in one
// shape per distinct class value, in increasing order of the values. With
// the shapes off, or without class values, every point takes the curve's
// symbol.
class ClassSymbolCurve : public TaggedCurve
{
public:
    explicit ClassSymbolCurve(const QString& title = QString());

    // One value per point (NaN: no class); points beyond the list take the
    // curve's symbol.
    void setClassValues(const arma::vec& values);
    const arma::vec& classValues() const { return m_classes; }
    void setDifferentShapes(bool on) { m_differentShapes = on; }
    bool differentShapes() const { return m_differentShapes; }
    // The shape of a class value, for the legend and the tests; the curve's
    // own style for a value that is no class.
    int shapeOf(double classValue) const;

protected:
    void drawSymbols(QPainter* painter, const QwtSymbol& symbol, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                     const QRectF& canvasRect, int from, int to) const override;

private:
    arma::vec m_classes;
    arma::vec m_distinct;
    bool m_differentShapes = false;
};
