/*
 * Builds a plot above four buttons and redraws the matrix columns through a different kind of
 * curve data for each button. The slots differ only in the Source they pass to rePlot, which drops
 * the old curves, counts and makes the new ones, then rescales the axes. The setters for y vectors
 * and colours only store their values, so these take effect at the next re-plot.
 */
#include "legacy/OrvaneQT.h"

#include "legacy/VectorSeriesData.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "plot2d/view/MatrixSeriesData.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "qwtext/QwtPlotZoomerEx.h"

#include <QHBoxLayout>
#include <QPen>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_item.h>

#include <algorithm>

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrixRowSet;

OrvaneQT::OrvaneQT(QWidget* parent)
    : QWidget(parent)
    , m_colors {Qt::red, Qt::blue, Qt::darkGreen, Qt::magenta, Qt::darkCyan, Qt::darkYellow, Qt::black}
{
    m_plot = new QwtPlot(this);
    m_plot->setObjectName(QStringLiteral("qwtPlot"));
    m_plot->setCanvasBackground(Qt::white);
    m_zoomer = new QwtPlotZoomerEx(m_plot->canvas(), true);

    struct Button
    {
        const char* name;
        QString text;
        void (OrvaneQT::*slot)();
    };
    const Button buttons[] = {
        {"pushButton_RePlot", tr("RePlot (Copies)"), &OrvaneQT::on_pushButton_RePlot_cliced},
        {"pushButton_RePlot2", tr("RePlot (Vectors)"), &OrvaneQT::on_pushButton_RePlot_cliced2},
        {"pushButton_RePlot3", tr("RePlot (Matrix)"), &OrvaneQT::on_pushButton_RePlot_cliced3},
        {"pushButton_RePlot4", tr("RePlot (Row Set)"), &OrvaneQT::on_pushButton_RePlot_cliced4},
    };
    auto* bar = new QHBoxLayout;
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(QLatin1String(b.name));
        connect(button, &QPushButton::clicked, this, b.slot);
        bar->addWidget(button);
    }
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_plot, 1);
    layout->addLayout(bar);
}

// The curves go first: adapters of the last two kinds point into the matrix.
OrvaneQT::~OrvaneQT()
{
    // Members are destroyed before QWidget deletes its children, so without this call the plot
    // would still hold its curves after m_matrix is gone. Passing true deletes the curves, and
    // their data goes with them.
    m_plot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
}

void OrvaneQT::setYVector(int index, const arma::vec* y)
{
    if (index < 0 || index >= kMaxCurves)
        return;
    m_y[size_t(index)] = y;
}

void OrvaneQT::setColors(const QList<QColor>& colors)
{
    // rePlot takes the curve number modulo the size of this list, so an empty one would mean a
    // division by zero.
    if (!colors.isEmpty())
        m_colors = colors;
}

void OrvaneQT::on_pushButton_RePlot_cliced()
{
    rePlot(Source::Copies);
}

void OrvaneQT::on_pushButton_RePlot_cliced2()
{
    rePlot(Source::Vectors);
}

void OrvaneQT::on_pushButton_RePlot_cliced3()
{
    rePlot(Source::Matrix);
}

void OrvaneQT::on_pushButton_RePlot_cliced4()
{
    rePlot(Source::RowSet);
}

void OrvaneQT::rePlot(Source source)
{
    m_plot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    m_plot->replot();

    const arma::mat* values = m_matrix.getMat();
    NodeMatrixRowSet* rowSet = nullptr;
    // No matrix values means no curves, also for Source::Vectors, whose count comes from the
    // matrix columns and not from the y vectors set. A count of 0 also keeps the loop away from a
    // null values or rowSet.
    int curves = values ? int(values->n_cols) : 0;
    if (source == Source::RowSet) {
        curves = 0;
        if (NodeBase* folder = m_matrix.GetSubNode(KVB::Interfaces::NodeType::FolderRowSets, true))
            rowSet = qobject_cast<NodeMatrixRowSet*>(
                folder->GetSubNodeByTag(KVB::Interfaces::NodeType::RowSet, QStringLiteral("All"), true));
        if (rowSet)
            curves = rowSet->getMatColNum();
    } else if (source == Source::Vectors) {
        // m_y has kMaxCurves entries, so a wider matrix must not index past them.
        curves = std::min(curves, kMaxCurves);
    }

    for (int i = 0; i < curves; ++i) {
        auto* curve = new QwtPlotCurve(QString());
        // With the seven starting colours, curve 7 is red again, since 7 % 7 is 0.
        curve->setPen(QPen(m_colors.at(i % m_colors.size()), 1.0, Qt::SolidLine));
        curve->setStyle(QwtPlotCurve::Lines);
        switch (source) {
        case Source::Copies: {
            // The shorter side decides: 100 matrix rows and 80 x values give 80 points.
            const int n = int(std::min<arma::uword>(values->n_rows, m_x.n_elem));
            QVector<double> xs(n), ys(n);
            for (int r = 0; r < n; ++r) {
                xs[r] = m_x[arma::uword(r)];
                ys[r] = (*values)(arma::uword(r), arma::uword(i));
            }
            curve->setSamples(xs, ys);
            break;
        }
        case Source::Vectors: {
            auto* data = new VectorSeriesData;
            // A null y vector, or one whose length differs from that of m_x, leaves the adapter
            // without points.
            data->setVectors(&m_x, m_y[size_t(i)]);
            curve->setData(data);
            break;
        }
        case Source::Matrix:
            curve->setData(new MatrixSeriesData(&m_matrix, 1, i, 0));
            break;
        case Source::RowSet:
            curve->setData(new MatrixSubSetSeriesData(rowSet, 1, i, 0, 0.0, 0.0, 1));
            break;
        }
        curve->attach(m_plot);
    }

    // Zooming fixes the axis scales, so automatic scaling has to be switched on again.
    // setZoomBase(true) then replots first and takes the resulting scales as the new base of the
    // zoom stack.
    m_plot->setAxisAutoScale(QwtPlot::xBottom, true);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
    m_zoomer->setZoomBase(true);
}
