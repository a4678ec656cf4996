/*
 * Joins a GUID tag to Qwt's marker; the constructors only forward the title.
 */
#include "qwtext/TaggedMarker.h"

TaggedMarker::TaggedMarker(const QString& title) : QwtPlotMarker(title) {}

TaggedMarker::TaggedMarker(const QwtText& title) : QwtPlotMarker(title) {}

TaggedMarker::~TaggedMarker() = default;
