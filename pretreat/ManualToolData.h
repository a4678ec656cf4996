#pragma once

#include <QString>
#include <QStringList>

#include <armadillo>

class QObject;
class QWidget;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotZoomerEx2;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// What the manual alignment and the manual baseline tools share: the kinds
// of node they take, reading one into curves, the plot they draw on and the
// result node they hand back.
namespace ManualToolData {

// A matrix, a result matrix, a row set, a column set or a sub set.
bool mayChoose(const KVB::Interfaces::NodeBase* node);

// The values of a matrix or set, with its sample names ("1" ... "n" when it
// has none) and its variable names (empty when it has none). False for
// anything else and for data without values.
bool read(QObject* matrix, arma::mat& values, QStringList& sampleNames, QStringList& variableNames);

// The number of samples (row GUIDs) of a matrix or set; 0 for anything else.
int sampleCount(QObject* matrix);

// Legend, white canvas with a grid, hand-correction zoomer, Ctrl+left
// panner and wheel magnifier. Returns the zoomer (owned by the canvas).
QwtPlotZoomerEx2* setUpPlot(QwtPlot* plot);

// The y values of a curve.
arma::rowvec curveValues(const QwtPlotCurve* curve);

// The curve's pen with another width (colour and style kept).
void setPenWidth(QwtPlotCurve* curve, double width);

// A red-pen, blue-hatched ellipse dot curve for picked points, not in the
// legend.
QwtPlotCurve* makeMarkCurve();

// The result node: a copy of the chosen data holding values, named
// "<name><suffix>" uniquely under the project, whose record of the methods
// that made it is the data's followed by method (the manual correction,
// which no run can repeat on other samples). Null without data, when the
// copy fails or when values do not have the data's shape.
KVB::Interfaces::NodeMatrix* makeResult(QObject* matrix, const arma::mat& values,
                                        const KVB::Interfaces::NodeBase* project, const QString& suffix,
                                        const KVB::Interfaces::NodeBase* method);

// Raises every size cap under root (root included) that is below what its
// widget needs to show its texts whole; caps that leave room stay as set.
// Call once the layouts are complete.
void keepTextsWhole(QWidget* root);

} // namespace ManualToolData
