#pragma once

#include <QAction>
#include <QComboBox>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <armadillo>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

class MdiChildMatrixPlot;
class Property;
class QwtPlot;
class QwtPlotEx;
class SymbolCurve;

namespace KVB {
namespace Interfaces {
class InternalScatterColProperty;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// What the two point sets of a validation or prediction result window share
// (InternalMdiPlotItem, ExternalMdiPlotItem): the curve of one set (curve 1,
// the calibration samples, or curve 2, the new samples), its mark symbols,
// and the marking of its points with the plot picker's clicks and
// rectangles. The marked list is the plot node's: every change is sent out
// with markedDataGUIDsChangedSignal, and what the node sends back through
// markThisSlot is drawn.
class PredictionPlotItem : public QObject
{
    Q_OBJECT
public:
    ~PredictionPlotItem() override;

    // The window's "Mark with Rectangle", "Unmark with Rectangle", "Mark one
    // by one", "Unmark all" and "Mark Reverse" (not owned).
    void setMarkActions(QAction* markRect, QAction* unmarkRect, QAction* oneByOne, QAction* unmarkAllAction,
                        QAction* reverse);
    // The window's action that shows or hides this set (not owned; made
    // checkable). Marking through the item only happens while it is checked.
    virtual void setShowAction(QAction* show);
    QAction* showAction() const { return m_showAction; }

    // Takes the set off the plot (its marks with it).
    void removeFromPlot();

    QString name() const { return m_name; }
    int curveNumber() const { return m_curveNumber; }
    // True when each point is a column (a variable), false for rows.
    bool pointsAreColumns() const { return m_pointsAreColumns; }
    // The matrix whose rows (or columns) the points are.
    virtual KVB::Interfaces::NodeMatrix* dataMatrix() const = 0;
    // One of the two is set.
    SymbolCurve* symbolCurve() const { return m_symbolCurve; }
    QwtPlotCurve* plainCurve() const { return m_plainCurve; }
    QwtPlotCurve* marksCurve() const { return m_marks; }
    // The points drawn now, in plot coordinates.
    const arma::vec& xValues() const { return m_x; }
    const arma::vec& yValues() const { return m_y; }

signals:
    void markedDataGUIDsChangedSignal(QStringList& guids, bool);

public slots:
    void markThisSlot(QStringList& guids, bool bRowOrCol);
    void markOneByOne(QPointF pos);
    void markWithRect(QPointF preMousePos, QPointF curMousePos);
    void unmarkWithRect(QPointF preMousePos, QPointF curMousePos);
    void reverseMark();
    virtual void unmarkAll();
    void slot_labelChanged();

protected:
    PredictionPlotItem(const QString& name, int curveNumber, QwtPlotEx* plot,
                       KVB::Interfaces::NodeMatrixSubSetPlot* node, MdiChildMatrixPlot* window);

    QwtPlot* plot() const;
    Property* property() const;
    KVB::Interfaces::NodeMatrixSubSetPlot* node() const { return m_node; }
    QString curveGuid() const;
    // The node's style record of this curve (made when missing).
    KVB::Interfaces::InternalScatterColProperty* styleRecord() const;
    // A matrix of the node by this curve's number: the first, or the y one.
    KVB::Interfaces::NodeMatrix* curveMatrix(bool y) const;
    // GUID of every point, in point order.
    QStringList pointGuids() const;
    bool isShown() const;
    // The item's own action is there and checked, and the set is shown.
    bool gestureOn(const QPointer<QAction>& action) const;

    // A SymbolCurve for the points of `matrix`, styled from the node.
    void createSymbolCurve(KVB::Interfaces::NodeMatrix* matrix);
    // A plain curve titled with the name and tagged with the curve GUID.
    void createPlainCurve();
    void styleAsDots(QwtPlotCurve* curve) const;
    void styleAsLine(QwtPlotCurve* curve) const;
    // Draws the values, then brings marks, current matrix, class shapes and
    // labels up to date.
    void plotValues(const arma::vec& x, const arma::vec& y, QwtPlotCurve::CurveStyle style,
                    KVB::Interfaces::NodeMatrix* matrix);
    // Whether a new plot refreshes the point labels.
    virtual bool refreshesLabels() const { return true; }
    // Connects the picker's press and the overlay's rectangle to the
    // marking slots.
    void connectPicker();
    void ownSelector(QComboBox* selector) { m_selectors.append(selector); }
    // Emits the node's marked list (after it was changed in place).
    void emitMarked();

    QString m_name;
    int m_curveNumber;
    bool m_pointsAreColumns = false;
    SymbolCurve* m_symbolCurve = nullptr;
    QwtPlotCurve* m_plainCurve = nullptr;
    // Destruction: the external item takes its curve off the plot, the
    // internal one leaves an attached curve to the plot.
    bool m_deletesAttachedCurve = false;

private:
    void drawMarks(const QVector<QPointF>& points);
    void markRect(QPointF pre, QPointF cur, bool mark);

    QwtPlotCurve* m_marks = nullptr;
    arma::vec m_x;
    arma::vec m_y;
    QPointer<QAction> m_markRectAction;
    QPointer<QAction> m_unmarkRectAction;
    QPointer<QAction> m_oneByOneAction;
    QPointer<QAction> m_unmarkAllAction;
    QPointer<QAction> m_reverseAction;
    QPointer<QAction> m_showAction;
    QList<QPointer<QComboBox>> m_selectors;
    QPointer<QwtPlotEx> m_plotEx;
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_node;
    MdiChildMatrixPlot* m_window;
};
