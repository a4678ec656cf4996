#include "plot2d/properties/StickPropertyWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/StickProperty.h"
#include "plot2d/colours/ColorButton.h"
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

StickPropertyWidget::StickPropertyWidget(const PropertyBase* record, QwtPlotItem* curve, QWidget* parent)
    : CurveStylePanel(curve, nullptr, parent),
      // The record is the item's; the panel edits it like the node's own.
      m_record(const_cast<StickProperty*>(dynamic_cast<const StickProperty*>(record)))
{
    build();
}

void StickPropertyWidget::build()
{
    fitParent();
    if (!m_record || !m_curve)
        return;
    m_hasRecord = true;

    QGroupBox* symbolGroup = buildSymbolGroup(
        tr("Symbol"), 0,
        {&m_record->symbolStyle, &m_record->symbolSize, &m_record->symbolBrushColor, &m_record->symbolPenColor,
         &m_record->symbolColorSync, &m_record->symbolEnabled},
        {false, true});
    QCheckBox* enable = buildEnableBox(tr("Enable Symbol"));
    enableSymbol();

    layOutPenPanel(tr("Stick"), 0, m_record->lineWidth, m_record->lineColor, enable, symbolGroup, &m_widthBox,
                   &m_colorButton);

    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &StickPropertyWidget::lineChange);
    connect(m_colorButton, &ColorButton::colorChanged, this, &StickPropertyWidget::lineChange);
    connectSymbolSection();
}

void StickPropertyWidget::lineChange()
{
    if (!m_hasRecord)
        return;
    m_curve->setPen(m_colorButton->color(), m_widthBox->value(), Qt::SolidLine);
    m_record->lineWidth = m_widthBox->value();
    m_record->lineColor = m_colorButton->color();
    redraw(false);
}
