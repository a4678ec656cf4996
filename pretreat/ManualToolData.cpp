/*
 * Carries data from a project node to a plot and back for the manual tools. A node is first
 * checked by type, then read into a value matrix with names; the corrected values later go into a
 * fresh copy of the node's data, which becomes the result. The rest prepares the Qwt plot and its
 * curves and loosens size caps that would cut texts. The functions keep no state between calls, so
 * what they need comes in through their arguments.
 */
#include "pretreat/ManualToolData.h"

#include <QBrush>
#include <QPen>
#include <QWidget>

#include <algorithm>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_symbol.h>

#include <memory>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "qwtext/QwtPlotZoomerEx2.h"
#include "qwtext/TaggedCurve.h"
#include "pretreat/PretreatedCopy.h"
#include "nodes/commands/MakingMethods.h"

using namespace KVB::Interfaces;

namespace ManualToolData {

bool mayChoose(const NodeBase* node)
{
    if (!node)
        return false;
    const int t = node->GetNodeType();
    return t == NodeType::Matrix || t == NodeType::MatrixDataRef || t == NodeType::RowSet ||
           t == NodeType::ColSet || t == NodeType::SubSet;
}

bool read(QObject* object, arma::mat& values, QStringList& sampleNames, QStringList& variableNames)
{
    // The outputs are emptied before any check, so a false return never leaves the names or values
    // of an earlier read.
    values.reset();
    sampleNames.clear();
    variableNames.clear();
    // Owns the temporary matrix made from a set. It must live to the end of the function, because
    // the values and names below are references into it.
    std::unique_ptr<NodeMatrix> converted;
    NodeMatrix* matrix = nullptr;
    if (auto* set = qobject_cast<NodeMatrixSubSet*>(object)) {
        if (set->getRowGUIDs().isEmpty() || set->getColGUIDs().isEmpty())
            return false;
        converted.reset(set->Convert2Matrix());
        matrix = converted.get();
    } else {
        matrix = qobject_cast<NodeMatrix*>(object);
    }
    if (!matrix || !matrix->getMat())
        return false;
    const arma::mat& v = *matrix->getMat();
    const int n = matrix->getRowGUIDs().size();
    const int m = matrix->getColGUIDs().size();
    // Callers may rely on a true return meaning at least one row and one column, with the values'
    // shape equal to the GUID counts.
    if (n == 0 || m == 0 || int(v.n_rows) != n || int(v.n_cols) != m)
        return false;
    values = v;
    const QVector<QStringList>& rowNames = matrix->getRowNames();
    // The first name list is used only if it has one entry per row; otherwise 12 rows are named
    // "1" to "12".
    if (!rowNames.isEmpty() && rowNames.first().size() == n)
        sampleNames = rowNames.first();
    else
        for (int i = 0; i < n; ++i)
            sampleNames << QStringLiteral("%1").arg(i + 1, 0, 10, QLatin1Char(' '));
    const QVector<QStringList>& colNames = matrix->getColNames();
    if (!colNames.isEmpty() && colNames.first().size() == m)
        variableNames = colNames.first();
    return true;
}

// Counts from the GUIDs alone, so a set need not be converted into a matrix just to learn its
// size.
int sampleCount(QObject* object)
{
    if (auto* set = qobject_cast<NodeMatrixSubSet*>(object))
        return set->getRowGUIDs().size();
    if (auto* matrix = qobject_cast<NodeMatrix*>(object))
        return matrix->getRowGUIDs().size();
    return 0;
}

QwtPlotZoomerEx2* setUpPlot(QwtPlot* plot)
{
    plot->insertLegend(new QwtLegend(), QwtPlot::RightLegend);
    auto* canvas = new QwtPlotCanvas(plot);
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    // Must come before the zoomer, panner and magnifier, which are built on this canvas and not on
    // the plot's default one.
    plot->setCanvas(canvas);
    plot->setCanvasBackground(Qt::white);
    QPalette pal = plot->palette();
    pal.setColor(QPalette::Window, Qt::white);
    plot->setPalette(pal);
    plot->setAutoFillBackground(true);
    auto* grid = new QwtPlotGrid;
    grid->enableX(true);
    grid->enableY(true);
    grid->setMajorPen(QPen(Qt::gray, 1, Qt::DashLine));
    grid->attach(plot);
    auto* zoomer = new QwtPlotZoomerEx2(canvas, true);
    zoomer->setEnabled(true);
    auto* panner = new QwtPlotPanner(canvas);
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    auto* magnifier = new QwtPlotMagnifier(canvas);
    // Turns off zooming by mouse drag, leaving the button to the other tools; the wheel still
    // magnifies.
    magnifier->setMouseButton(Qt::NoButton);
    return zoomer;
}

arma::rowvec curveValues(const QwtPlotCurve* curve)
{
    // A null curve gives an empty row, and the loop below then never touches the pointer.
    arma::rowvec y(curve ? curve->dataSize() : 0);
    for (arma::uword i = 0; i < y.n_elem; ++i)
        y(i) = curve->sample(int(i)).y();
    return y;
}

void setPenWidth(QwtPlotCurve* curve, double width)
{
    QPen pen = curve->pen();
    pen.setWidthF(width);
    curve->setPen(pen);
}

QwtPlotCurve* makeMarkCurve()
{
    auto* mark = new TaggedCurve(QString());
    mark->setItemAttribute(QwtPlotItem::Legend, false);
    mark->setStyle(QwtPlotCurve::Dots);
    mark->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::blue, Qt::BDiagPattern), QPen(Qt::red), QSize(10, 10)));
    return mark;
}

NodeMatrix* makeResult(QObject* object, const arma::mat& values, const NodeBase* project, const QString& suffix,
                       const NodeBase* method)
{
    auto* node = qobject_cast<NodeBase*>(object);
    if (!node || !project)
        return nullptr;
    std::unique_ptr<NodeMatrix> result;
    const int type = node->GetNodeType();
    if (type == NodeType::Matrix) {
        // The copy stays owned while its type is tested, so a clone that is not a matrix is freed;
        // release then hands the same object to result.
        std::unique_ptr<NodeBase> copy(node->Clone());
        if (auto* m = qobject_cast<NodeMatrix*>(copy.get())) {
            copy.release();
            result.reset(m);
        }
    } else if (type == NodeType::MatrixDataRef) {
        result.reset(static_cast<NodeMatrixDataRef*>(node)->Convert2Matrix());
    } else if (auto* set = qobject_cast<NodeMatrixSubSet*>(node)) {
        result.reset(set->Convert2Matrix());
    }
    // The copy keeps the names and GUIDs of its source, so values of another shape could not be
    // matched to them.
    if (!result || !result->getMat() || result->getMat()->n_rows != values.n_rows ||
        result->getMat()->n_cols != values.n_cols)
        return nullptr;
    // On failure of either step the unique pointer frees the half-made copy.
    if (!result->setMat(values) || !MakingMethods::record(node, *result, {method}))
        return nullptr;
    result->SetDeleteEditAble(true, true);
    PretreatedCopy::retitlePlots(result.get());
    result->SetName(project->AssignNewChildName(node->GetName() + suffix, false));
    // The caller takes ownership; the node has a name unique under the project but has not been
    // inserted there.
    return result.release();
}

void keepTextsWhole(QWidget* root)
{
    if (!root)
        return;
    // Deepest first: a parent's size hint takes its children's hints only as
    // far as their caps allow.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.append(root);
    const auto depth = [root](const QWidget* w) {
        int d = 0;
        for (; w && w != root; w = w->parentWidget())
            ++d;
        return d;
    };
    // The sort is stable, so widgets at equal depth keep the order in which they were found.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return depth(a) > depth(b); });
    for (QWidget* w : widgets) {
        const QSize cap = w->maximumSize();
        // QWIDGETSIZE_MAX is Qt's value for no cap, so a widget free in both directions needs no
        // change.
        if (cap.width() >= QWIDGETSIZE_MAX && cap.height() >= QWIDGETSIZE_MAX)
            continue;
        const QSize need = w->sizeHint();
        if (!need.isValid())
            continue;
        // Caps only grow: a cap of 300 x 80 with a hint of 340 x 60 becomes 340 x 80.
        w->setMaximumSize(std::max(cap.width(), need.width()), std::max(cap.height(), need.height()));
    }
}

} // namespace ManualToolData
