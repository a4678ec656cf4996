/*
 * Edits the outline, fill and symbol of one area curve. Both constructors find an AreaProperty
 * record and hand over to build(), which creates the controls from it; afterwards the slots write
 * every change to the curve and the record together, then redraw. Without a record or a curve the
 * panel stays empty and its slots do nothing. The record is edited in place, so it has to outlive
 * the panel's use.
 */
#include "plot2d/properties/AreaPropertyWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/AreaProperty.h"
#include "plot2d/colours/ColorButton.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

AreaPropertyWidget::AreaPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                                       QWidget* parent)
    : CurveStylePanel(curve, plot, parent)
{
    if (node && curve)
        m_record = node->findProperty<AreaProperty>(QwtExt::getGUID(curve));
    build();
}

// A record of another type makes the dynamic_cast yield null, which gives an empty panel just as a
// null record does.
AreaPropertyWidget::AreaPropertyWidget(const PropertyBase* record, QwtPlotItem* curve, QWidget* parent)
    : CurveStylePanel(curve, nullptr, parent),
      // The record is the item's; the panel edits it like the node's own.
      m_record(const_cast<AreaProperty*>(dynamic_cast<const AreaProperty*>(record)))
{
    build();
}

void AreaPropertyWidget::build()
{
    fitParent();
    if (!m_record || !m_curve)
        return;
    // The public slots test this flag before they touch the record, the curve or the controls,
    // which exist only past this point.
    m_hasRecord = true;

    auto* areaGroup = new QGroupBox(tr("Area"), this);
    QGroupBox* symbolGroup = buildSymbolGroup(
        tr("Line Setting."), 1,
        {&m_record->symbolStyle, &m_record->symbolSize, &m_record->symbolBrushColor, &m_record->symbolPenColor,
         &m_record->symbolColorSync, &m_record->symbolEnabled},
        {true, false});
    QCheckBox* enable = buildEnableBox(tr("Enable Line Symbol"));
    enableSymbol();

    m_widthBox = new QSpinBox(areaGroup);
    m_widthBox->setRange(1, 10);
    m_widthBox->setSingleStep(1);
    // The box clamps to its range: a stored width of 12 shows as 10, while the record keeps 12
    // until the next lineChange writes the box's value back.
    m_widthBox->setValue(m_record->lineWidth);
    m_colorButton = new ColorButton(areaGroup);
    m_colorButton->setColor(m_record->lineColor);
    m_brushButton = new ColorButton(areaGroup);
    m_brushButton->setColor(m_record->brushColor);
    m_areaSyncBox = new QCheckBox(tr("Color Synchronization"), areaGroup);
    m_areaSyncBox->setChecked(m_record->lineAndBrushColorSync);
    auto* grid = new QGridLayout(areaGroup);
    grid->addWidget(new QLabel(tr("Line Width"), areaGroup), 0, 0);
    grid->addWidget(m_widthBox, 0, 1);
    grid->addWidget(new QLabel(tr("Line Color"), areaGroup), 1, 0);
    grid->addWidget(m_colorButton, 1, 1);
    grid->addWidget(new QLabel(tr("Filling Color"), areaGroup), 2, 0);
    grid->addWidget(m_brushButton, 2, 1);
    grid->addWidget(m_areaSyncBox, 3, 0);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(areaGroup);
    layout->addWidget(enable);
    layout->addWidget(symbolGroup);
    layout->addStretch();
    fitParent();

    // Connected after the controls have their starting values, so that opening the panel does not
    // write to the record through these slots.
    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &AreaPropertyWidget::lineChange);
    connect(m_colorButton, &ColorButton::colorChanged, this, &AreaPropertyWidget::lineChange);
    connectSymbolSection();
    connect(m_brushButton, &ColorButton::colorChanged, this, &AreaPropertyWidget::brushColorChange);
    connect(m_areaSyncBox, &QCheckBox::stateChanged, this, &AreaPropertyWidget::lineAndBrushColorSame);
}

void AreaPropertyWidget::applyFill(const QColor& colour)
{
    m_curve->setBrush(QBrush(colour, Qt::SolidPattern));
    m_record->brushColor = colour;
}

// Serves both the width and the outline colour. With synchronisation on, the fill follows: an
// outline of (255, 0, 0) and a record alpha of 100 give a fill of (255, 0, 0, 100).
void AreaPropertyWidget::lineChange()
{
    if (!m_hasRecord)
        return;
    m_curve->setPen(m_colorButton->color(), m_widthBox->value(), Qt::SolidLine);
    m_record->lineWidth = m_widthBox->value();
    m_record->lineColor = m_colorButton->color();
    if (m_areaSyncBox->isChecked()) {
        m_brushButton->setColor(m_colorButton->color());
        QColor fill = m_brushButton->color();
        fill.setAlpha(m_record->brushAlpha);
        applyFill(fill);
    }
    redraw(false);
}

// With a record alpha of 100, a picked (0, 0, 255, 255) becomes a fill of (0, 0, 255, 100); under
// synchronisation the outline becomes (0, 0, 255, 255).
void AreaPropertyWidget::brushColorChange()
{
    if (!m_hasRecord)
        return;
    // The fill always takes the alpha of the area group, whatever was picked.
    QColor fill = m_brushButton->color();
    fill.setAlpha(m_record->brushAlpha);
    m_brushButton->setColor(fill);
    applyFill(fill);
    if (m_areaSyncBox->isChecked()) {
        QColor line = fill;
        line.setAlpha(255);
        m_colorButton->setColor(line);
        m_curve->setPen(m_colorButton->color(), m_widthBox->value(), Qt::SolidLine);
        m_record->lineColor = m_colorButton->color();
    }
    redraw(true);
}

// Switching synchronisation on makes the outline take the fill's colour, not the reverse.
// Switching it off reapplies the fill and leaves the outline with the colour it has.
void AreaPropertyWidget::lineAndBrushColorSame()
{
    if (!m_hasRecord)
        return;
    m_record->lineAndBrushColorSync = m_areaSyncBox->isChecked();
    brushColorChange();
}
