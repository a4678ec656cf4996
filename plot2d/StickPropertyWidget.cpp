/*
 * Edits the pen and symbol of one stick curve and keeps its style record in step. The record comes
 * from a lookup by the curve's GUID or straight from the caller; either way build() fills the
 * controls from it. After that a change of width or colour runs lineChange(), which updates curve
 * and record together, while the symbol controls go through the base class.
 */
#include "plot2d/StickPropertyWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/StickProperty.h"
#include "plot2d/ColorButton.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

StickPropertyWidget::StickPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                                         QWidget* parent)
    : CurveStylePanel(curve, plot, parent)
{
    if (node && curve)
        m_record = node->findProperty<StickProperty>(QwtExt::getGUID(curve));
    build();
}

// A record of another class casts to null, and build() then leaves the panel empty.
StickPropertyWidget::StickPropertyWidget(const PropertyBase* record, QwtPlotItem* curve, QWidget* parent)
    : CurveStylePanel(curve, nullptr, parent),
      // The record is the item's; the panel edits it like the node's own.
      m_record(const_cast<StickProperty*>(dynamic_cast<const StickProperty*>(record)))
{
    build();
}

void StickPropertyWidget::build()
{
    // Done before the early return, so that a panel without record or curve is fitted as well.
    fitParent();
    if (!m_record || !m_curve)
        return;
    m_hasRecord = true;

    auto* lineGroup = new QGroupBox(tr("Stick"), this);
    QGroupBox* symbolGroup = buildSymbolGroup(
        tr("Symbol"), 0,
        {&m_record->symbolStyle, &m_record->symbolSize, &m_record->symbolBrushColor, &m_record->symbolPenColor,
         &m_record->symbolColorSync, &m_record->symbolEnabled},
        {false, true});
    QCheckBox* enable = buildEnableBox(tr("Enable Symbol"));
    enableSymbol();

    m_widthBox = new QSpinBox(lineGroup);
    // The box clamps: a stored width of 15 shows as 10. The record keeps 15 until the first edit;
    // then even a colour change writes 10, because lineChange() stores both values.
    m_widthBox->setRange(0, 10);
    m_widthBox->setSingleStep(1);
    m_widthBox->setValue(m_record->lineWidth);
    m_colorButton = new ColorButton(lineGroup);
    m_colorButton->setColor(m_record->lineColor);
    auto* grid = new QGridLayout(lineGroup);
    grid->addWidget(new QLabel(tr("Width"), lineGroup), 0, 0);
    grid->addWidget(m_widthBox, 0, 1);
    grid->addWidget(new QLabel(tr("Color"), lineGroup), 1, 0);
    grid->addWidget(m_colorButton, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineGroup);
    layout->addWidget(enable);
    layout->addWidget(symbolGroup);
    layout->addStretch();
    fitParent();

    // Connected after the controls are filled, so loading the stored values does not run
    // lineChange().
    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &StickPropertyWidget::lineChange);
    connect(m_colorButton, &ColorButton::colorChanged, this, &StickPropertyWidget::lineChange);
    connectSymbolSection();
}

void StickPropertyWidget::lineChange()
{
    if (!m_hasRecord)
        return;
    // Width 0 does not hide the sticks: Qt draws such a pen as a one-pixel cosmetic line.
    m_curve->setPen(m_colorButton->color(), m_widthBox->value(), Qt::SolidLine);
    m_record->lineWidth = m_widthBox->value();
    m_record->lineColor = m_colorButton->color();
    redraw(false);
}
