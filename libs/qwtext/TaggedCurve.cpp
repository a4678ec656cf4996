#include "qwtext/TaggedCurve.h"

TaggedCurve::TaggedCurve(const QString& title) : QwtPlotCurve(title) {}

TaggedCurve::TaggedCurve(const QwtText& title) : QwtPlotCurve(title) {}

TaggedCurve::~TaggedCurve() = default;
