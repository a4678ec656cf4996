/*
 * Changes a whole group of line curves by rewriting their samples, titles or pens. The slider and
 * spin box of an axis mirror each other and both end in moveX or moveY; these and the mirror
 * toggle start from the curves' present samples and end in finish, which rescales and replots. As
 * the samples themselves are moved, the percentages and the x span kept from the last move are
 * needed to work out the next one, and must stay in step with the curves. Names and pen width need
 * no rescaling and only replot.
 */
#include "plot2d/properties/LineRootPropertyWidget.h"

#include <cmath>
#include <limits>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/SeriesGroupTitles.h"
#include "qwtext/GuidTag.h"
#include "qwtext/QwtPlotZoomerEx.h"

using namespace KVB::Interfaces;

LineRootPropertyWidget::LineRootPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlot* plot,
                                               const QList<QwtPlotCurve*>& curves, const QVector<QString>& titles,
                                               QWidget* parent)
    : QWidget(parent), m_node(node), m_plot(plot), m_curves(curves), m_titles(titles)
{
    if (m_node)
        m_record = m_node->findProperty<LineRootProperty>(NodeMatrixSubSetPlot::lineRootKey());
    if (parent)
        resize(parent->size());

    auto percentSlider = [this] {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setRange(0, 100);
        return s;
    };
    auto percentBox = [this] {
        auto* b = new QSpinBox(this);
        b->setRange(0, 100);
        b->setSingleStep(2);
        b->setSuffix(QStringLiteral("%"));
        return b;
    };
    m_xSlider = percentSlider();
    m_xBox = percentBox();
    m_ySlider = percentSlider();
    m_yBox = percentBox();
    m_opposite = new QCheckBox(tr("Opposite Plot (Two Lines only)"), this);
    // Mirroring needs exactly two curves; yOppositeTriggled checks the count again.
    m_opposite->setEnabled(m_curves.size() == 2);
    m_name = new QComboBox(this);
    // The combo index is what the record stores as titleSource, so this entry is 0 and m_titles[0]
    // is 1.
    m_name->addItem(tr("No."));
    for (const QString& t : m_titles)
        m_name->addItem(t);
    m_width = new QSpinBox(this);
    m_width->setRange(1, 10);
    m_width->setSingleStep(1);

    QGridLayout* grid = SeriesGroupTitles::frame(this);
    grid->addWidget(new QLabel(tr("x-axis"), this), 0, 0);
    grid->addWidget(m_xSlider, 0, 1);
    grid->addWidget(m_xBox, 0, 2);
    grid->addWidget(new QLabel(tr("y-axis"), this), 1, 0);
    grid->addWidget(m_ySlider, 1, 1);
    grid->addWidget(m_yBox, 1, 2);
    auto* oppositeRow = new QHBoxLayout;
    oppositeRow->addWidget(m_opposite);
    grid->addLayout(oppositeRow, 2, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Line Name"), this), 3, 0);
    grid->addWidget(m_name, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Line Width"), this), 4, 0);
    grid->addWidget(m_width, 4, 1, 1, 2);

    if (!m_record) {
        setEnabled(false);
        return;
    }
    // The stored values are loaded before the signals are connected, since setting them must not
    // move the curves.
    m_xSlider->setValue(m_record->xPercent);
    m_xBox->setValue(m_record->xPercent);
    m_ySlider->setValue(m_record->yPercent);
    m_yBox->setValue(m_record->yPercent);
    m_opposite->setChecked(m_record->opposite);
    m_name->setCurrentIndex(m_record->titleSource);
    m_width->setValue(m_record->lineWidth);
    // moveY works with differences, so it has to start from the percentage recorded at the last
    // move.
    m_lastY = m_record->lastYPercent;

    connect(m_opposite, &QCheckBox::stateChanged, this, &LineRootPropertyWidget::yOppositeTriggled);
    connect(m_xSlider, &QSlider::valueChanged, this, &LineRootPropertyWidget::setXPlus);
    connect(m_ySlider, &QSlider::valueChanged, this, &LineRootPropertyWidget::setYPlus);
    connect(m_xBox, qOverload<int>(&QSpinBox::valueChanged), this, &LineRootPropertyWidget::setXPlus2);
    connect(m_yBox, qOverload<int>(&QSpinBox::valueChanged), this, &LineRootPropertyWidget::setYPlus2);
    connect(m_name, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LineRootPropertyWidget::lineTitleComboBox);
    connect(m_width, qOverload<int>(&QSpinBox::valueChanged), this, &LineRootPropertyWidget::lineWidthChanged);
}

// The spin box is set with its signals blocked. Otherwise it would call setXPlus2, and moveX would
// run twice for one step of the slider.
void LineRootPropertyWidget::setXPlus(int value)
{
    const QSignalBlocker quiet(m_xBox);
    m_xBox->setValue(value);
    moveX(value);
}

void LineRootPropertyWidget::setXPlus2(int value)
{
    const QSignalBlocker quiet(m_xSlider);
    m_xSlider->setValue(value);
    moveX(value);
}

// The same pairing as for x, ending in moveY.
void LineRootPropertyWidget::setYPlus(int value)
{
    const QSignalBlocker quiet(m_yBox);
    m_yBox->setValue(value);
    moveY(value);
}

void LineRootPropertyWidget::setYPlus2(int value)
{
    const QSignalBlocker quiet(m_ySlider);
    m_ySlider->setValue(value);
    moveY(value);
}

// Curve i is drawn at the first curve's x plus value % of that curve's x
// extent, times i: the offset is absolute, an earlier one is replaced. A
// curve longer than the first keeps its own x beyond the first curve's end,
// with the earlier offset taken back and the new one added. An empty curve
// is skipped; the others still move.
void LineRootPropertyWidget::moveX(int value)
{
    if (!m_record)
        return;
    const QwtPlotCurve* first = m_curves.isEmpty() ? nullptr : m_curves.first();
    const int n0 = first ? int(first->dataSize()) : 0;
    // The extent is the last x minus the first, not maximum minus minimum. For a first curve with
    // falling x it is negative, and the other curves move to the left.
    double span = n0 > 0 ? first->sample(size_t(n0 - 1)).x() - first->sample(0).x() : 0.0;
    // A NaN or infinite end value would spread to the x of the shifted samples; with 0 they get no
    // offset.
    if (!std::isfinite(span))
        span = 0.0;
    // The earlier offset must be worked out before the record is overwritten below. Example: with
    // a span of 200 both times, a last value of 5 and a new value of 10, oldStep is 10 and newStep
    // is 20, so curve 2 gets a shift of 40 and an undo of 20.
    const double oldStep = double(m_record->lastXPercent) * m_record->xSpan * 0.01;
    const double newStep = double(value) * span * 0.01;
    m_record->xPercent = value;
    m_record->xSpan = span;

    QVector<double> x, y;
    // Curve 0 is the reference and stays where it is.
    for (int i = 1; i < m_curves.size(); ++i) {
        QwtPlotCurve* curve = m_curves.at(i);
        const int n = curve ? int(curve->dataSize()) : 0;
        if (n == 0)
            continue;
        x.resize(n);
        y.resize(n);
        const double shift = newStep * double(i);
        const double undo = oldStep * double(i);
        for (int j = 0; j < n; ++j) {
            const QPointF p = curve->sample(size_t(j));
            // With 100 samples in the first curve, j = 99 still takes its x, and j = 100 is the
            // first to keep the curve's own.
            x[j] = (j < n0 ? first->sample(size_t(j)).x() : p.x() - undo) + shift;
            y[j] = p.y();
        }
        // setSamples copies the arrays, so x and y can be used again for the next curve.
        curve->setSamples(x.constData(), y.constData(), n);
    }
    m_record->lastXPercent = value;
    finish(value == 0);
}

// Curve i moves up by (value - last value) % of the first curve's y extent,
// times i, on top of where it is.
void LineRootPropertyWidget::moveY(int value)
{
    if (!m_record)
        return;
    const QwtPlotCurve* first = m_curves.isEmpty() ? nullptr : m_curves.first();
    const size_t n0 = first ? first->dataSize() : 0;
    // The extent of the measured values: a missing one (NaN) has none.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    // y may rise and fall along the curve, so its extent needs a pass over all samples, unlike the
    // x extent.
    for (size_t j = 0; j < n0; ++j) {
        const double v = first->sample(j).y();
        if (std::isfinite(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    // Without a finite value lo is still +infinity and hi -infinity; the test then gives 0 instead
    // of an infinite step.
    const double span = hi >= lo ? hi - lo : 0.0;
    m_record->yPercent = value;
    m_record->ySpan = span;
    // Example: with an extent of 50, going from 10 to 30 gives a step of 10, so curve 1 rises by
    // 10 and curve 3 by 30. Going back to 10 takes the same amounts off, provided the first
    // curve's extent has not changed.
    const double step = double(value - m_lastY) * span * 0.01;

    QVector<double> x, y;
    for (int i = 1; i < m_curves.size(); ++i) {
        QwtPlotCurve* curve = m_curves.at(i);
        const int n = curve ? int(curve->dataSize()) : 0;
        if (n == 0)
            continue;
        x.resize(n);
        y.resize(n);
        const double shift = step * double(i);
        for (int j = 0; j < n; ++j) {
            const QPointF p = curve->sample(size_t(j));
            x[j] = p.x();
            y[j] = p.y() + shift;
        }
        curve->setSamples(x.constData(), y.constData(), n);
    }
    // Both are updated together: m_lastY is the base of the next step here, and the record hands
    // it to the next panel.
    m_record->lastYPercent = value;
    m_lastY = value;
    finish(value == 0);
}

// Both toggles negate the second curve as it is now, so a second toggle
// restores it.
void LineRootPropertyWidget::yOppositeTriggled()
{
    if (!m_record || m_curves.size() != 2)
        return;
    if (QwtPlotCurve* curve = m_curves.at(1)) {
        const size_t n = curve->dataSize();
        QVector<QPointF> points(static_cast<int>(n));
        for (size_t j = 0; j < n; ++j) {
            const QPointF p = curve->sample(j);
            // The mirror line is y = 0, and the samples include what moveY has added: a value of 3
            // raised by 10 becomes -13.
            points[int(j)] = QPointF(p.x(), -1.0 * p.y());
        }
        if (n > 0)
            curve->setSamples(points);
    }
    m_record->opposite = m_opposite->isChecked();
    // The zoom is reset only when the mirroring is switched off.
    finish(!m_opposite->isChecked());
}

void LineRootPropertyWidget::finish(bool resetZoom)
{
    if (m_plot) {
        // The axes must follow the moved samples, so autoscaling is switched on before the replot
        // at the end.
        m_plot->setAxisAutoScale(QwtPlot::xBottom, true);
        m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
    }
    if (m_dialog && m_dialog->m_markKindCombo) {
        QStringList marked = m_dialog->m_markSymbols.keys();
        m_dialog->markThis(marked, m_dialog->m_markKindCombo->currentIndex() == 0);
    }
    // The zoomer is reached through the plot's parent widget. If that is no QwtPlotEx or has no
    // zoomer, the reset is skipped and the replot still follows.
    if (resetZoom && m_plot)
        if (auto* owner = qobject_cast<QwtPlotEx*>(m_plot->parentWidget()))
            if (QwtPlotZoomerEx* zoomer = owner->getZoomer())
                zoomer->zoom(0);
    replot();
}

void LineRootPropertyWidget::lineTitleComboBox()
{
    if (!m_record)
        return;
    const int entry = m_name->currentIndex();
    m_record->titleSource = entry;
    // m_titles only fills the combo box; the names themselves are fetched anew for the chosen
    // entry.
    SeriesGroupTitles::rename(m_curves, SeriesGroupTitles::titles(m_dialog, m_node, entry), m_dialog);
    replot();
}

void LineRootPropertyWidget::lineWidthChanged(int value)
{
    if (!m_record)
        return;
    for (QwtPlotCurve* curve : qAsConst(m_curves)) {
        // m_node needs no check, as m_record can only come from it. A curve without a LineProperty
        // under its GUID keeps its pen, while the group's width is still recorded.
        LineProperty* style = curve ? m_node->findProperty<LineProperty>(QwtExt::getGUID(curve)) : nullptr;
        if (!style)
            continue;
        style->lineWidth = value;
        // setPen replaces the whole pen, so the curve's stored colour is passed along with the new
        // width.
        curve->setPen(style->lineColor, qreal(value), Qt::SolidLine);
    }
    m_record->lineWidth = value;
    replot();
}

void LineRootPropertyWidget::replot()
{
    // The dialog's plot comes first; m_plot is used when no dialog is set or it has no plot.
    QwtPlot* plot = m_dialog && m_dialog->plot() ? m_dialog->plot() : m_plot;
    if (plot)
        plot->replot();
}
