/*
 * Keeps one overlay item's curve, highlight, tree row and style panel in step with the selection.
 * readNode makes the two curves and connectInputs wires the selector, the property tree and the
 * picker. A tree selection or a press on the plot then reaches one of the two isSelected
 * overloads, which show or withdraw highlight and panel. Highlight and picking both work on m_x
 * and m_y through points(), so they follow the data last stored there. Drawing and the panel's
 * contents come from the derived class.
 */
#include "plot2d/view/SuperMdiPlotItemBase.h"

#include <cmath>

#include <QComboBox>
#include <QStandardItem>
#include <QStandardItemModel>

#include <qwt_plot.h>
#include <qwt_symbol.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotBase.h"
#include "nodes/props/SuperProperty.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

SuperMdiPlotItemBase::SuperMdiPlotItemBase(const QString& guid, QwtPlotEx* plotWidget,
                                           SuperNodeMatrixSubSetPlotBase* node)
    : m_guid(guid), m_plotWidget(plotWidget), m_node(node)
{
}

SuperMdiPlotItemBase::~SuperMdiPlotItemBase()
{
    // Removing the row below moves the tree's current row, which the tree
    // announces: this item, half gone, hears no more of it.
    if (m_plotWidget && m_plotWidget->getProperty())
        disconnect(m_plotWidget->getProperty()->propertyTree(), nullptr, this, nullptr);
    closePanel();
    // The curves belong to the plot while attached; the plot goes after the
    // items (the window deletes them first).
    if (m_curve) {
        m_curve->detach();
        delete m_curve;
    }
    if (m_highlight) {
        m_highlight->detach();
        delete m_highlight;
    }
    if (m_treeRow && m_plotWidget && m_plotWidget->getProperty()) {
        QStandardItemModel* model = m_plotWidget->getProperty()->propertyTree()->itemModel();
        // The model owns its rows, so removeRow also deletes the QStandardItem.
        if (m_treeRow->model() == model)
            model->removeRow(m_treeRow->row(), m_treeRow->index().parent());
    }
}

bool SuperMdiPlotItemBase::readNode()
{
    // Call this once per item, since the curve pointers are overwritten without deleting earlier
    // curves. On false both stay null, and isSelected then does nothing.
    if (!m_node)
        return false;
    m_style = m_node->superProperty(m_guid);
    m_eachRow = m_node->isPlotEachRow(m_guid);
    m_name = m_node->name(m_guid);

    auto* curve = new TaggedCurve(m_name);
    curve->setGuid(m_guid);
    m_curve = curve;
    if (m_plotWidget && m_plotWidget->getPlot())
        m_curve->attach(m_plotWidget->getPlot());

    // Made together with m_curve, so code that has checked m_curve may use it. It stays off the
    // plot until showHighlight; its squares have no fill and leave the points visible.
    m_highlight = new TaggedCurve(QString());
    m_highlight->setStyle(QwtPlotCurve::Dots);
    m_highlight->setItemAttribute(QwtPlotItem::Legend, false);
    m_highlight->setSymbol(new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::blue, Qt::NoBrush), QPen(Qt::black), QSize(7, 7)));
    return true;
}

void SuperMdiPlotItemBase::connectInputs(QComboBox* selector)
{
    // plot is virtual, so the derived version runs, also when code rather than the user changes
    // the index. The tree and picker below are connected on each call, so a second call would make
    // isSelected run twice per selection.
    if (selector)
        connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SuperMdiPlotItemBase::plot);
    if (!m_plotWidget)
        return;
    if (Property* property = m_plotWidget->getProperty())
        connect(property->propertyTree(), &PropertyTreeView::selectedIndex, this,
                QOverload<QString>::of(&SuperMdiPlotItemBase::isSelected));
    if (PlotPicker* picker = m_plotWidget->getPlotPicker())
        connect(picker, &PlotPicker::mousePressSignal, this, QOverload<QPointF>::of(&SuperMdiPlotItemBase::isSelected));
}

QStringList SuperMdiPlotItemBase::lineLabels(const NodeMatrix* matrix, bool rows)
{
    QStringList labels;
    if (!matrix)
        return labels;
    const QVector<QStringList>& names = rows ? matrix->getRowNames() : matrix->getColNames();
    if (!names.isEmpty() && !names.first().isEmpty())
        return names.first();
    const int count = rows ? matrix->getRowGUIDs().size() : matrix->getColGUIDs().size();
    const QString pattern = rows ? QStringLiteral("R %1") : QStringLiteral("C %1");
    for (int i = 1; i <= count; ++i)
        labels << pattern.arg(i);
    return labels;
}

bool SuperMdiPlotItemBase::lineOf(const NodeMatrix* matrix, bool rows, int i, arma::vec& x, arma::vec& y)
{
    const arma::mat* data = matrix ? matrix->getMat() : nullptr;
    // A combo box without a selection has index -1, which is refused here before the conversion to
    // an unsigned type.
    if (!data || i < 0)
        return false;
    const arma::uword line = arma::uword(i);
    if (rows) {
        if (line >= data->n_rows)
            return false;
        y = data->row(line).t();
    } else {
        if (line >= data->n_cols)
            return false;
        y = data->col(line);
    }
    // Three values give 0, 1, 2. For an empty line the end would be -1 and regspace would count
    // down to it, giving two positions, hence the reset below.
    x = arma::regspace<arma::vec>(0, double(y.n_elem) - 1);
    if (y.n_elem == 0)
        x.reset();
    return true;
}

void SuperMdiPlotItemBase::ensureTreeRow()
{
    if (m_treeRow || !m_plotWidget || !m_plotWidget->getProperty())
        return;
    // The name comes from readNode, which has to run first.
    m_treeRow = new QStandardItem(m_name);
    m_treeRow->setEditable(false);
    m_treeRow->setData(m_guid, Qt::UserRole);
    m_plotWidget->getProperty()->propertyTree()->itemModel()->invisibleRootItem()->appendRow(m_treeRow);
}

void SuperMdiPlotItemBase::resetZoomBase()
{
    // With true, Qwt replots before it takes the current scales as the base, so a pending
    // autoscale is included.
    if (m_plotWidget && m_plotWidget->getZoomer())
        m_plotWidget->getZoomer()->setZoomBase(true);
}

void SuperMdiPlotItemBase::replot()
{
    if (m_plotWidget && m_plotWidget->getPlot())
        m_plotWidget->getPlot()->replot();
}

QVector<QPointF> SuperMdiPlotItemBase::points() const
{
    QVector<QPointF> out;
    // With x = 0, 1, 2, 3 and y = 5, NaN, 7, n is 3 and the result is (0, 5), (2, 7). An index
    // into the result is therefore not always a position in the line.
    const arma::uword n = std::min(m_x.n_elem, m_y.n_elem);
    out.reserve(int(n));
    // A missing value is no point: left in, it would also spoil the
    // curve's bounding rectangle, and with it the axes' autoscaling.
    for (arma::uword i = 0; i < n; ++i)
        if (std::isfinite(m_x(i)) && std::isfinite(m_y(i)))
            out << QPointF(m_x(i), m_y(i));
    return out;
}

void SuperMdiPlotItemBase::showHighlight()
{
    if (!m_highlight || !m_plotWidget || !m_plotWidget->getPlot())
        return;
    // The samples are a copy, so after new data the highlight is stale until this runs again.
    m_highlight->setSamples(points());
    m_highlight->attach(m_plotWidget->getPlot());
    replot();
}

void SuperMdiPlotItemBase::openPanel()
{
    // The QPointer turns null if the panel is deleted elsewhere, so this test allows one panel at
    // a time and still lets it be reopened.
    if (m_panel || !m_plotWidget || !m_plotWidget->getProperty())
        return;
    m_panel = makePanel(m_plotWidget->getProperty()->widgetContainer());
    if (m_panel)
        m_panel->show();
}

void SuperMdiPlotItemBase::closePanel()
{
    delete m_panel.data();
    m_panel = nullptr;
}

void SuperMdiPlotItemBase::isSelected(QString guid)
{
    if (!m_curve)
        return;
    // Each connected item hears every tree selection: the one with this GUID opens its panel, the
    // others withdraw theirs.
    if (guid == m_guid) {
        showHighlight();
        openPanel();
        return;
    }
    m_highlight->detach();
    replot();
    closePanel();
}

void SuperMdiPlotItemBase::isSelected(QPointF pos)
{
    if (!m_curve || !m_plotWidget || !m_plotWidget->getProperty())
        return;
    Property* property = m_plotWidget->getProperty();
    PropertyTreeView* tree = property->propertyTree();
    // Squared to compare without a root. With the default of 10 the limit is 100: a point 6 and 7
    // away (85) is hit, one 6 and 8 away (100) is not.
    const double tolerance2 = double(m_pickTolerance) * m_pickTolerance;
    for (const QPointF& p : points()) {
        const QPointF d = property->plotToCanvas(p) - pos;
        if (d.x() * d.x() + d.y() * d.y() >= tolerance2)
            continue;
        ensureTreeRow();
        tree->setCurrentIndex(m_treeRow->index());
        // If the row was current already, the tree has no change to announce, so highlight and
        // panel are brought up here too. openPanel ignores a second call.
        if (tree->currentIndex() == m_treeRow->index()) {
            showHighlight();
            openPanel();
        }
        return;
    }
    m_highlight->detach();
    replot();
    // A press beside the points removes the highlight, but the panel stays while this item's row
    // is still the current one.
    if (!m_treeRow || tree->currentIndex() != m_treeRow->index())
        closePanel();
}
