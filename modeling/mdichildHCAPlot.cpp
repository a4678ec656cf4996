/*
 * Draws the tree of a hierarchical clustering lying on its side, with the leaves at x = 0 and the
 * height growing to the right, and colours the sample labels by class. The constructor sets up the
 * plot and the class dialog, then rePlot() clears the old items, lets drawNode() walk the tree
 * from the root and fits the axes to what was drawn. The leaf counter is shared by the last two:
 * it gives each leaf its y and afterwards the length of the y axis.
 */
#include "modeling/mdichildHCAPlot.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSpinBox>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_widget.h>

#include "qwtext/QwtPlotZoomerEx.h"
#include "modeling/HCAClassifyDlg.h"
#include "modeling/HCAClassifyModel.h"
#include "modeling/QwtPickerPopMenuHCA.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModelClustering.h"

using namespace KVB::Interfaces;

mdichildHCAPlot::mdichildHCAPlot(NodeBase* node) : MdiChild(node)
{
    // Returns before a plot or a class dialog is made, the case that the null tests in the other
    // methods cover.
    if (!node || node->GetNodeType() != NodeType::HCATreePlot)
        return;
    m_tree = qobject_cast<NodeHCATreePlot*>(node);
    if (!m_tree)
        return;
    m_qwtPlot = new QwtPlot(this);
    m_qwtPlot->setObjectName(QStringLiteral("m_qwtPlot"));
    // Made before the first rePlot(), because drawNode() asks it for the colours of the labels.
    m_classify = new HCAClassifyDlg(m_tree, this);

    auto* layout = new QHBoxLayout;
    layout->addWidget(m_qwtPlot);
    setupPlot();
    setLayout(layout);

    rePlot();
    // The class table starts with two classes, and the tree in their colours.
    m_classify->model()->updateModel(m_classify->classCountBox()->value());
    m_qwtPlot->show();
}

mdichildHCAPlot::~mdichildHCAPlot()
{
    delete m_classify;
}

void mdichildHCAPlot::setupPlot()
{
    auto* canvas = new QwtPlotCanvas;
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    canvas->setPalette(Qt::white);
    // Must come before the zoomer, panner and magnifier, which are made on the plot's canvas:
    // setCanvas() deletes the canvas it replaces.
    m_qwtPlot->setCanvas(canvas);
    m_qwtPlot->setMinimumSize(120, 80);
    m_qwtPlot->setCanvasBackground(QBrush(QColor(255, 255, 255, 255)));
    m_qwtPlot->setPalette(Qt::white);
    m_qwtPlot->setAutoFillBackground(true);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        QwtScaleWidget* scale = m_qwtPlot->axisWidget(axis);
        if (scale) {
            scale->setMargin(0);
            if (QwtScaleDraw* draw = m_qwtPlot->axisScaleDraw(axis))
                draw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
        }
    }
    m_qwtPlot->plotLayout()->setAlignCanvasToScales(true);
    // Changes to items and axes show only after replot(), so a tree of many lines is not repainted
    // line by line.
    m_qwtPlot->setAutoReplot(false);

    m_zoomer = new QwtPlotZoomerEx(m_qwtPlot->canvas(), true);
    auto* panner = new QwtPlotPanner(m_qwtPlot->canvas());
    // Panning asks for Ctrl, which leaves the plain left button free.
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    new QwtPlotMagnifier(m_qwtPlot->canvas());
    new QwtPickerPopMenuHCA(m_qwtPlot, this);
}

void mdichildHCAPlot::addLine(const QPointF& a, const QPointF& b)
{
    auto* curve = new QwtPlotCurve;
    curve->setStyle(QwtPlotCurve::Lines);
    curve->setSamples(QVector<QPointF>{a, b});
    curve->attach(m_qwtPlot);
}

// Draws the subtree of node i, children first, and returns the point where its line meets the
// parent: x is the parent's height, y the middle of its children. Take leaves at y 1 and 2 under a
// node of height 3 whose parent has height 5: they return (3, 1) and (3, 2), the node joins them,
// draws from (3, 1.5) to (5, 1.5) and returns (5, 1.5).
QPointF mdichildHCAPlot::drawNode(int i)
{
    const std::vector<KVB::HCA::HcaTreeNode>& t = m_tree->getNodes();
    const KVB::HCA::HcaTreeNode& n = t[i];
    if (n.firstChild >= 0) {
        const QPointF a = drawNode(n.firstChild);
        const QPointF b = drawNode(n.secondChild);
        // Both points have this node's height as x, so this line is vertical.
        addLine(a, b);
        // The root has no parent to reach, and rePlot() ignores the point it returns.
        if (n.parent < 0)
            return QPointF(0, 0);
        const QPointF m((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
        const QPointF end(t[n.parent].height, m.y());
        addLine(m, end);
        return end;
    }
    // Also stops t[n.parent] below from being read with a negative index when the tree is a single
    // leaf.
    if (n.parent < 0 || n.samples.empty())
        return QPointF(0, 0);
    const double y = m_leafCounter++;
    const double top = t[n.parent].height;
    addLine(QPointF(0, y), QPointF(top, y));

    auto* marker = new QwtPlotMarker;
    marker->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    marker->setItemAttribute(QwtPlotItem::Legend, false);
    marker->setLineStyle(QwtPlotMarker::NoLine);
    marker->setValue(0, y);
    // Samples are counted from 0 in the tree and from 1 on the plot.
    QwtText label(QString::number(n.samples.front() + 1));
    const QColor colour = m_classify ? m_classify->sampleColor(unsigned(n.samples.front())) : QColor();
    if (colour.isValid())
        label.setColor(colour);
    marker->setLabel(label);
    marker->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    marker->attach(m_qwtPlot);
    return QPointF(top, y);
}

void mdichildHCAPlot::rePlot()
{
    if (!m_qwtPlot || !m_tree)
        return;
    // Lines and labels of the last drawing go; the labels take the colours
    // of the current classes.
    m_qwtPlot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    // With true the items are deleted as well as detached, so repeated drawings do not pile up.
    m_qwtPlot->detachItems(QwtPlotItem::Rtti_PlotMarker, true);
    m_qwtPlot->replot();

    m_leafCounter = 1;
    const int root = m_tree->getRoot();
    double h = 0;
    if (root >= 0) {
        drawNode(root);
        h = m_tree->getNodes()[root].height;
    }
    // The tenth of the height on the left makes room for the labels, which stand left of x = 0: a
    // height of 5 gives -0.5 to 5.5.
    m_qwtPlot->setAxisScale(QwtPlot::xBottom, -0.1 * h, 1.1 * h);
    // The counter is now one past the last leaf, so three leaves at 1, 2 and 3 get an axis from 0
    // to 4.
    m_qwtPlot->setAxisScale(QwtPlot::yLeft, 0, m_leafCounter);
    m_qwtPlot->enableAxis(QwtPlot::yLeft, false);
    m_qwtPlot->replot();
    // Takes the current scales as the full view, so it must follow the axis settings; zooming out
    // then returns to the whole tree.
    m_zoomer->setZoomBase(true);
}

void mdichildHCAPlot::zoomerActionSlot()
{
    if (m_zoomer)
        m_zoomer->setEnabled(true);
}

void mdichildHCAPlot::zoomerResetActionSlot()
{
    // For a Qwt zoomer 0 means the base of the zoom stack, while -1 and 1 in the next two slots
    // step back and forward in it.
    if (m_zoomer)
        m_zoomer->zoom(0);
}

void mdichildHCAPlot::zoomerBackActionSlot()
{
    if (m_zoomer)
        m_zoomer->zoom(-1);
}

void mdichildHCAPlot::zoomerForwardActionSlot()
{
    if (m_zoomer)
        m_zoomer->zoom(1);
}

// The menu entry connects to this slot by its name as text, so a renamed slot would still compile
// but no longer be called.
void mdichildHCAPlot::show_ClassifyDlg()
{
    if (m_classify)
        m_classify->show();
}
