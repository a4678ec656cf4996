/*
 * Assembles the editor for one curve from the parts of CurveStylePanel. The two constructors
 * differ in how they find the record and whether they pass a plot; build then does the rest. Pen
 * edits go through lineChange to curve and record, while the base class gets pointers to the
 * record's symbol fields.
 */
#include "plot2d/properties/LinePropertyWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/colours/ColorButton.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

LinePropertyWidget::LinePropertyWidget(NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                                       QWidget* parent)
    : CurveStylePanel(curve, plot, parent)
{
    if (node && curve)
        m_record = node->findProperty<LineProperty>(QwtExt::getGUID(curve));
    build();
}

// A record that is null or no LineProperty makes the cast yield null, and build then stops before
// it creates any controls.
LinePropertyWidget::LinePropertyWidget(const PropertyBase* record, QwtPlotItem* curve, QWidget* parent)
    : CurveStylePanel(curve, nullptr, parent),
      // The record is the item's; the panel edits it like the node's own.
      m_record(const_cast<LineProperty*>(dynamic_cast<const LineProperty*>(record)))
{
    build();
}

void LinePropertyWidget::build()
{
    fitParent();
    if (!m_record || !m_curve)
        return;
    // Set only past the check above, so the public slot lineChange does nothing when no controls
    // were built.
    m_hasRecord = true;
    setColourSlotsNeedSymbol(true);

    QGroupBox* symbolGroup = buildSymbolGroup(
        tr("Symbol"), 1,
        {&m_record->symbolStyle, &m_record->symbolSize, &m_record->symbolBrushColor, &m_record->symbolPenColor,
         &m_record->symbolColorSync, &m_record->symbolEnabled},
        {true, true});
    QCheckBox* enable = buildEnableBox(tr("Enable Symbol"));
    enableSymbol();

    // Fills m_widthBox and m_colorButton, which are null until here, so the connections must come
    // after it.
    layOutPenPanel(tr("Line"), 1, m_record->lineWidth, m_record->lineColor, enable, symbolGroup, &m_widthBox,
                   &m_colorButton);

    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &LinePropertyWidget::lineChange);
    connect(m_colorButton, &ColorButton::colorChanged, this, &LinePropertyWidget::lineChange);
    connectSymbolSection();
}

void LinePropertyWidget::lineChange()
{
    if (!m_hasRecord)
        return;
    m_curve->setPen(m_colorButton->color(), m_widthBox->value(), Qt::SolidLine);
    m_record->lineWidth = m_widthBox->value();
    m_record->lineColor = m_colorButton->color();
    redraw(false);
}

// Passes the base class's hook on as a signal; neither curve nor record is changed here.
void LinePropertyWidget::symbolSizeChanged(int size)
{
    emit symbolSizeChangeSignal(size);
}
