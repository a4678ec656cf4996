/*
 * Edits a curve's line width and colour and, through the inherited symbol section, its symbols.
 * The LineProperty record is found by the curve's GUID in the node or handed in by the caller, and
 * both constructors end in build. Each line edit goes to the curve and to the record together, so
 * that what is drawn and what is kept agree.
 */
#include "plot2d/LinePropertyWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/ColorButton.h"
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
    // Without a curve and a record of the right kind the panel stays empty and nothing is
    // connected.
    if (!m_record || !m_curve)
        return;
    m_hasRecord = true;
    setColourSlotsNeedSymbol(true);

    auto* lineGroup = new QGroupBox(tr("Line"), this);
    // Unlike the dot panel, this one also passes the enabled flag, which goes with the check box
    // built next.
    QGroupBox* symbolGroup = buildSymbolGroup(
        tr("Symbol"), 1,
        {&m_record->symbolStyle, &m_record->symbolSize, &m_record->symbolBrushColor, &m_record->symbolPenColor,
         &m_record->symbolColorSync, &m_record->symbolEnabled},
        {true, true});
    QCheckBox* enable = buildEnableBox(tr("Enable Symbol"));
    enableSymbol();

    m_widthBox = new QSpinBox(lineGroup);
    m_widthBox->setRange(1, 10);
    m_widthBox->setSingleStep(1);
    // The spin box clamps to its range: a stored width of 14 shows as 10, while the record keeps
    // 14 until the next line edit writes 10.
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

    // Connected only after the stored values are in; otherwise filling the controls would already
    // call lineChange and write to the record.
    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &LinePropertyWidget::lineChange);
    connect(m_colorButton, &ColorButton::colorChanged, this, &LinePropertyWidget::lineChange);
    connectSymbolSection();
}

// Serves both controls and writes width and colour each time, whichever of them changed.
void LinePropertyWidget::lineChange()
{
    if (!m_hasRecord)
        return;
    // The style is fixed, so an edit turns a dashed curve solid.
    m_curve->setPen(m_colorButton->color(), m_widthBox->value(), Qt::SolidLine);
    m_record->lineWidth = m_widthBox->value();
    m_record->lineColor = m_colorButton->color();
    redraw(false);
}

// Passes the new size on to listeners outside the panel.
void LinePropertyWidget::symbolSizeChanged(int size)
{
    emit symbolSizeChangeSignal(size);
}
