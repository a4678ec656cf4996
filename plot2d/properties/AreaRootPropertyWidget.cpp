/*
 * Keeps one alpha value and one label source in step across two input controls, a list of live
 * curves and the stored records. The constructor fills the controls from the node's record and
 * connects the slots last, so opening the panel changes nothing in the plot. An alpha edit runs
 * from slider or spin box through a mirroring slot into setAlpha, which writes the curves and
 * records and then replots. A name edit goes through SeriesGroupTitles instead. The dialog pointer
 * is null until setPropertyDialog is called, so code here that reads the plot from it tests it
 * first.
 */
#include "plot2d/properties/AreaRootPropertyWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/AreaRootProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/SeriesGroupTitles.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

AreaRootPropertyWidget::AreaRootPropertyWidget(NodeMatrixSubSetPlot* node, const QList<QwtPlotCurve*>& curves,
                                               const QVector<QString>& titles, QWidget* parent)
    : QWidget(parent), m_node(node), m_curves(curves), m_titles(titles)
{
    // m_record can be set only through a non-null node, so the slots that test m_record may use
    // m_node without a test of its own.
    if (m_node)
        m_record = m_node->findProperty<AreaRootProperty>(NodeMatrixSubSetPlot::areaRootKey());

    m_name = new QComboBox(this);
    // Entry 0 is the plain "No." choice, which puts title k of m_titles at entry k + 1. This
    // combined index is what titleSource stores.
    m_name->addItem(tr("No."));
    for (const QString& t : m_titles)
        m_name->addItem(t);
    m_alphaSlider = new QSlider(Qt::Horizontal, this);
    m_alphaSlider->setRange(0, 255);
    m_alphaBox = new QSpinBox(this);
    // The range has to be set before the value: with the spin box's default maximum of 99, a
    // stored alpha of 200 would be cut to 99.
    m_alphaBox->setRange(0, 255);
    m_alphaBox->setSingleStep(2);

    QGridLayout* grid = SeriesGroupTitles::frame(this);
    grid->addWidget(new QLabel(tr("Area Name"), this), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Filling Transparency"), this), 1, 0);
    grid->addWidget(m_alphaSlider, 1, 1);
    grid->addWidget(m_alphaBox, 1, 2);
    if (parent)
        resize(parent->size());

    // The slots are connected below this return, so a panel without a record never reacts to its
    // controls.
    if (!m_record) {
        setEnabled(false);
        return;
    }
    m_name->setCurrentIndex(m_record->titleSource);
    m_alphaSlider->setValue(m_record->brushAlpha);
    m_alphaBox->setValue(m_record->brushAlpha);

    connect(m_alphaSlider, &QSlider::valueChanged, this, &AreaRootPropertyWidget::brushAlphaSlider);
    connect(m_alphaBox, qOverload<int>(&QSpinBox::valueChanged), this, &AreaRootPropertyWidget::brushAlphaSpinbox);
    connect(m_name, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AreaRootPropertyWidget::areaTitleComboBox);
}

void AreaRootPropertyWidget::brushAlphaSlider()
{
    const int value = m_alphaSlider->value();
    // With the box's signals blocked, setting it does not run brushAlphaSpinbox, so one slider
    // move leads to one setAlpha call and one replot.
    const QSignalBlocker quiet(m_alphaBox);
    m_alphaBox->setValue(value);
    setAlpha(value);
}

void AreaRootPropertyWidget::brushAlphaSpinbox()
{
    const int value = m_alphaBox->value();
    const QSignalBlocker quiet(m_alphaSlider);
    m_alphaSlider->setValue(value);
    setAlpha(value);
}

// Writes the alpha to three places that must agree: each curve's brush, its AreaProperty and the
// group record. A null curve, or one with no AreaProperty under its GUID, is passed over and the
// rest still change.
void AreaRootPropertyWidget::setAlpha(int value)
{
    if (!m_record)
        return;
    for (QwtPlotCurve* curve : qAsConst(m_curves)) {
        AreaProperty* style = curve ? m_node->findProperty<AreaProperty>(QwtExt::getGUID(curve)) : nullptr;
        if (!style)
            continue;
        // The alpha is kept twice in the style, inside brushColor and as brushAlpha. The brush is
        // built from brushColor, so the colour has to be changed before setBrush.
        style->brushColor.setAlpha(value);
        style->brushAlpha = value;
        curve->setBrush(QBrush(style->brushColor, Qt::SolidPattern));
    }
    m_record->brushAlpha = value;
    // The first curve leads to the plot; with an empty list, a null first curve or a detached one,
    // the dialog's plot is used.
    QwtPlot* plot = !m_curves.isEmpty() && m_curves.first() ? m_curves.first()->plot() : nullptr;
    if (!plot && m_dialog)
        plot = m_dialog->plot();
    if (plot)
        plot->replot();
}

void AreaRootPropertyWidget::areaTitleComboBox()
{
    // On a result plot the choice is neither stored nor applied.
    if (!m_record || m_node->isResultPlot())
        return;
    const int entry = m_name->currentIndex();
    m_record->titleSource = entry;
    SeriesGroupTitles::rename(m_curves, SeriesGroupTitles::titles(m_dialog, m_node, entry), m_dialog);
    QwtPlot* plot = m_dialog ? m_dialog->plot() : nullptr;
    if (!plot && !m_curves.isEmpty() && m_curves.first())
        plot = m_curves.first()->plot();
    if (plot)
        plot->replot();
}
