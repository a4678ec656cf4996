/*
 * Edits the look of one bar series by replacing its column symbol in the chart and keeping the
 * matching BarProperty in step. Both constructors find a record in their own way and then share
 * build, which creates the controls and connects them only when record, chart and index are
 * usable. The three slots hand a small change function to changeSymbol, which copies the current
 * symbol, applies the change and gives the copy to the chart. Each slot also updates the record
 * and finishes with a replot.
 */
#include "plot2d/properties/BarPropertyWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/BarProperty.h"
#include "plot2d/colours/ColorButton.h"

using namespace KVB::Interfaces;

BarPropertyWidget::BarPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlotMultiBarChart* chart, int barIndex,
                                     QwtPlot* plot, QWidget* parent)
    : QWidget(parent), m_node(node), m_chart(chart), m_plot(plot), m_barIndex(barIndex)
{
    // An index past the end of the GUID list makes value() return a default element instead of
    // reading out of bounds; a negative index skips the lookup.
    if (m_node && barIndex >= 0)
        m_record = m_node->findProperty<BarProperty>(m_node->getGUIDs().value(barIndex));
    build();
}

// The cast gives null for a null record or one of another type, and build then disables the panel.
// m_node stays null on this path, so code shared by both constructors must not rely on it.
BarPropertyWidget::BarPropertyWidget(PropertyBase* record, QwtPlotMultiBarChart* chart, int barIndex,
                                     QWidget* parent)
    : QWidget(parent), m_record(dynamic_cast<BarProperty*>(record)), m_chart(chart),
      m_plot(chart ? chart->plot() : nullptr), m_barIndex(barIndex)
{
    build();
}

void BarPropertyWidget::build()
{
    // On this early return the colour, pattern and width controls are never created, so
    // colorButton, patternBox and widthBox return null. The slots are not connected either, which
    // is why they use record and chart without checks.
    if (!m_record || !m_chart || m_barIndex < 0) {
        setEnabled(false);
        return;
    }
    m_color = new ColorButton(this);
    m_color->setColor(m_record->barColor);
    m_width = new QSpinBox(this);
    m_width->setRange(1, 10);
    m_width->setSingleStep(1);
    // A stored width outside 1 to 10 is shown clamped, so 0 appears as 1. The record keeps its own
    // number until the width is edited, since nothing is connected yet.
    m_width->setValue(m_record->lineWidth);
    m_pattern = new QComboBox(this);
    // The order of these entries is binding, because the index is cast straight to Qt::BrushStyle:
    // 0 is NoBrush, 1 SolidPattern, 2 to 8 the dense patterns, 9 HorPattern and 14
    // DiagCrossPattern. A stored style above 14 is shown as entry 14.
    m_pattern->addItems({tr("No Filling."), tr("Filling."), tr("Point(Style 1)"), tr("Point(Style 2)"),
                         tr("Point(Style 3)"), tr("Point(Style 4)"), tr("Point(Style 5)"), tr("Point(Style 6)"),
                         tr("Point(Style 7)"), tr("H-line"), tr("V-line"), tr("Cross-line"), tr("B-diag-line"),
                         tr("F-diag-Line"), tr("Diag-cross-Line")});
    // Entry k is Qt::BrushStyle k.
    m_pattern->setCurrentIndex(qBound(0, m_record->brushStyle, m_pattern->count() - 1));

    if (parentWidget())
        resize(parentWidget()->size());

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Bar Color"), this), 0, 0);
    grid->addWidget(m_color, 0, 1);
    grid->addWidget(new QLabel(tr("Filling Pattern"), this), 1, 0);
    grid->addWidget(m_pattern, 1, 1);
    grid->addWidget(new QLabel(tr("Right Line Width"), this), 2, 0);
    grid->addWidget(m_width, 2, 1);
    grid->setColumnStretch(1, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(group);
    box->addStretch();

    connect(m_color, &ColorButton::colorChanged, this, &BarPropertyWidget::brushColorChanged);
    connect(m_width, qOverload<int>(&QSpinBox::valueChanged), this, &BarPropertyWidget::penChanged);
    connect(m_pattern, qOverload<int>(&QComboBox::currentIndexChanged), this, &BarPropertyWidget::brushStyleChange);
}

// The body can stay in the source file because the slots that instantiate it are all defined here.
template <class Change>
void BarPropertyWidget::changeSymbol(Change change)
{
    auto* symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    // Going through a const pointer selects the const overload of symbol(), which gives read
    // access to the symbol the chart owns.
    const QwtPlotMultiBarChart* chart = m_chart;
    // Style, frame, line width and palette are carried over, so a change to one of them keeps the
    // other three. Anything else to be preserved has to be added to this copy.
    if (const QwtColumnSymbol* old = chart->symbol(m_barIndex)) {
        symbol->setStyle(old->style());
        symbol->setFrameStyle(old->frameStyle());
        symbol->setLineWidth(old->lineWidth());
        symbol->setPalette(old->palette());
    } else {
        // A series drawn with the chart's default symbol: start from the record.
        symbol->setFrameStyle(QwtColumnSymbol::Raised);
        symbol->setLineWidth(m_record->lineWidth);
        // A palette made from a single colour also derives the light and dark shades that draw the
        // raised frame. The pattern goes on the Window brush, the role used for the fill.
        QPalette palette(m_record->barColor);
        QBrush brush = palette.brush(QPalette::Window);
        brush.setStyle(static_cast<Qt::BrushStyle>(m_pattern->currentIndex()));
        palette.setBrush(QPalette::Window, brush);
        symbol->setPalette(palette);
    }
    // The change is applied while the symbol still belongs to this function. After setSymbol the
    // chart owns it, and the old symbol must not be used any more.
    change(symbol);
    m_chart->setSymbol(m_barIndex, symbol); // deletes the old one
}

void BarPropertyWidget::replot()
{
    if (m_plot)
        m_plot->replot();
}

void BarPropertyWidget::brushColorChanged()
{
    const QColor c = m_color->color();
    m_record->barColor = c;
    // The pattern is taken from the combo box because the new palette starts with solid brushes
    // and would otherwise lose it.
    const auto style = static_cast<Qt::BrushStyle>(m_pattern->currentIndex());
    changeSymbol([&](QwtColumnSymbol* symbol) {
        // A new palette of the colour, keeping the chosen pattern.
        QPalette palette(c);
        QBrush brush = palette.brush(QPalette::Window);
        brush.setStyle(style);
        palette.setBrush(QPalette::Window, brush);
        symbol->setPalette(palette);
    });
    replot();
}

void BarPropertyWidget::brushStyleChange()
{
    const int index = m_pattern->currentIndex();
    changeSymbol([&](QwtColumnSymbol* symbol) {
        QPalette palette = symbol->palette();
        QBrush brush = palette.brush(QPalette::Window);
        // Only the style of the existing Window brush changes, so its colour and the other palette
        // roles survive.
        brush.setStyle(static_cast<Qt::BrushStyle>(index));
        palette.setBrush(QPalette::Window, brush);
        symbol->setPalette(palette);
    });
    m_record->brushStyle = index;
    replot();
}

void BarPropertyWidget::penChanged()
{
    const int width = m_width->value();
    changeSymbol([&](QwtColumnSymbol* symbol) { symbol->setLineWidth(width); });
    m_record->lineWidth = width;
    replot();
}
