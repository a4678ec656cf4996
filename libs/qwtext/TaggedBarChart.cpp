/*
 * Joins a GUID tag to Qwt's multi-bar chart; the constructors only forward the title.
 */
#include "qwtext/TaggedBarChart.h"

TaggedBarChart::TaggedBarChart(const QString& title) : QwtPlotMultiBarChart(title) {}

TaggedBarChart::TaggedBarChart(const QwtText& title) : QwtPlotMultiBarChart(title) {}

TaggedBarChart::~TaggedBarChart() = default;
