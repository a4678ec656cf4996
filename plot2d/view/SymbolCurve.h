#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <armadillo>

class Property;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotItem;
class QwtPlotMarker;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// One scatter curve of a result plot that can be split into one curve per
// class of its points (the difference mode): the k-th class in ascending
// order of the class values is drawn by a curve tagged with the k-th class
// GUID, in the dot style the plot node keeps under that GUID. Points without
// a class value (NaN, or beyond the class column) form one last class "NaN".
// It also writes the sample names of its name source next to the points.
//
// The wrapped curve is owned; the class curves and labels are made and
// deleted here, and the property editor lists them (tree rows, series and
// label registries). The plot widget draws the wrapped curve through
// QwtPlotEx::plotThis(SymbolCurve*, ...).
class SymbolCurve : public QObject
{
    Q_OBJECT
public:
    // `node` is kept for the owner; the curve is titled `title`.
    SymbolCurve(KVB::Interfaces::NodeBase* node, QString title);
    ~SymbolCurve() override;

    // Records the mode (builds nothing), the property editor (not owned),
    // the GUID of the wrapped curve, the class GUIDs (in class order) and
    // the matrix whose sample names label the points.
    void setup(bool difference, Property* property, QString guid, const QStringList& classGuids,
               KVB::Interfaces::NodeMatrix* nameSource);
    void setGUID(QString guid);
    // One class value per point of the wrapped curve, in point order.
    void setClassColumn(const arma::Col<double>& classes);
    void setNameSource(KVB::Interfaces::NodeMatrix* nameSource);
    // Fill colour of the wrapped curve's symbol; black without one.
    QColor symbolColor() const;
    // Only in difference mode: keepOff takes the class curves away but keeps
    // the mode, so that a later refresh builds them again; otherwise they are
    // built anew (after new data).
    void refreshDifferenceShape(bool keepOff);
    // Writes the names of name column `nameColumn` of the name source next to
    // the points (on the class curves in difference mode). Nothing while the
    // wrapped curve is on no plot.
    void showLabels(int nameColumn);
    void removeLabels();
    // Takes the wrapped curve off its plot and removes the labels.
    void detach();

    // Null only after something else deleted it (its plot went first).
    QwtPlotCurve* curve() const { return m_curve; }
    const QVector<QwtPlotCurve*>& classCurves() const { return m_classCurves; }
    const QVector<QwtPlotMarker*>& labels() const { return m_labels; }
    const QStringList& classGuids() const { return m_classGuids; }
    // Point i of the wrapped curve -> its class curve / its index there.
    const QMap<int, QwtPlotCurve*>& pointCurve() const { return m_pointCurve; }
    const QMap<int, int>& pointIndex() const { return m_pointIndex; }
    bool isDifference() const { return m_difference; }
    const arma::vec& classes() const { return m_classes; }
    KVB::Interfaces::NodeBase* node() const { return m_node; }
    KVB::Interfaces::NodeMatrix* nameSource() const;
    Property* property() const;

public slots:
    void showDifferrenceShape(bool bDifference = true);

private:
    QwtPlot* targetPlot() const;
    // The text added to class titles: keeps apart the class curves of the
    // calibration, validation and prediction sets of one plot.
    QString titleSuffix() const;
    void buildClassCurves();
    void deleteClassCurves();
    QwtPlotCurve* newOwnedCurve(const QString& title);
    void addLabel(QwtPlot* plot, QwtPlotCurve* curve, int sample, const QString& name);
    void finishShapeChange();

    QwtPlotCurve* m_curve = nullptr;
    QVector<QwtPlotCurve*> m_classCurves;
    QVector<QwtPlotMarker*> m_labels;
    QPointer<Property> m_property;
    KVB::Interfaces::NodeBase* m_node = nullptr;
    QPointer<KVB::Interfaces::NodeMatrix> m_nameSource;
    QStringList m_classGuids;
    QMap<int, QwtPlotCurve*> m_pointCurve;
    QMap<int, int> m_pointIndex;
    bool m_difference = false;
    arma::vec m_classes;
};
