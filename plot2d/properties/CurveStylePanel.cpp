/*
 * Builds the controls that edit a curve's symbol and carries each change through to the curve. A
 * subclass finds its style record, calls buildSymbolGroup with pointers into it, then
 * buildEnableBox if the symbol can be hidden, sets m_hasRecord and ends with connectSymbolSection.
 * From then on a control's slot updates the live symbol and the record and finishes in redraw. The
 * slots write through the stored pointers, so the record has to outlive the panel.
 */
#include "plot2d/properties/CurveStylePanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "plot2d/colours/ColorButton.h"
#include "plot2d/properties/SymbolShapeBox.h"

// An item that is not a QwtPlotCurve leaves m_curve null. A missing plot is taken from the item,
// and that is null too while the item is attached to none; liveSymbol and redraw allow for both.
CurveStylePanel::CurveStylePanel(QwtPlotItem* item, QwtPlot* plot, QWidget* parent)
    : QWidget(parent), m_curve(dynamic_cast<QwtPlotCurve*>(item)), m_plot(plot)
{
    if (!m_plot && item)
        m_plot = item->plot();
    if (m_curve)
        m_initialSymbol = m_curve->symbol();
}

// Has to run before buildEnableBox and connectSymbolSection, which use the fields and controls
// stored here.
QGroupBox* CurveStylePanel::buildSymbolGroup(const QString& title, int minSize, const SymbolFields& fields,
                                             LegendRefresh legend)
{
    m_fields = fields;
    m_legend = legend;
    m_symbolGroup = new QGroupBox(title, this);
    m_shapeBox = new SymbolShapeBox(m_symbolGroup);
    // The record keeps the shape as a box index, which is cast to QwtSymbol::Style elsewhere, so
    // the box entries have to follow the order of that enum.
    m_shapeBox->setCurrentIndex(*fields.shape);
    m_sizeBox = new QSpinBox(m_symbolGroup);
    // The range is set before the value because a spin box clamps to its range: with 1 to 20, a
    // stored size of 25 shows as 20, while the record keeps 25 until the user changes the size.
    m_sizeBox->setRange(minSize, 20);
    m_sizeBox->setSingleStep(1);
    m_sizeBox->setValue(*fields.size);
    m_fillButton = new ColorButton(m_symbolGroup);
    m_fillButton->setColor(*fields.fill);
    m_penButton = new ColorButton(m_symbolGroup);
    m_penButton->setColor(*fields.pen);
    m_syncBox = new QCheckBox(tr("Color Synchronization"), m_symbolGroup);
    m_syncBox->setChecked(*fields.sync);
    m_shapeBox->recolour(*fields.fill);

    auto* grid = new QGridLayout(m_symbolGroup);
    grid->addWidget(new QLabel(tr("Shape"), m_symbolGroup), 0, 0);
    grid->addWidget(m_shapeBox, 0, 1);
    grid->addWidget(new QLabel(tr("Size"), m_symbolGroup), 1, 0);
    grid->addWidget(m_sizeBox, 1, 1);
    grid->addWidget(new QLabel(tr("Filling Color"), m_symbolGroup), 2, 0);
    grid->addWidget(m_fillButton, 2, 1);
    grid->addWidget(new QLabel(tr("Pen Color"), m_symbolGroup), 3, 0);
    grid->addWidget(m_penButton, 3, 1);
    grid->addWidget(m_syncBox, 4, 0);
    grid->setColumnStretch(1, 1);
    return m_symbolGroup;
}

QCheckBox* CurveStylePanel::buildEnableBox(const QString& text)
{
    m_enableBox = new QCheckBox(text, this);
    // A null shown pointer counts as off: the box starts unchecked and the group disabled.
    const bool shown = m_fields.shown && *m_fields.shown;
    m_enableBox->setChecked(shown);
    if (m_symbolGroup)
        m_symbolGroup->setEnabled(shown);
    return m_enableBox;
}

// Connecting this late keeps the initial values set on the controls from running the slots and
// being written back to the record.
void CurveStylePanel::connectSymbolSection()
{
    if (m_enableBox)
        connect(m_enableBox, &QCheckBox::stateChanged, this, &CurveStylePanel::enableSymbol);
    connect(m_shapeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CurveStylePanel::symbolStyleChange);
    connect(m_fillButton, &ColorButton::colorChanged, this, &CurveStylePanel::symbolBrushChange);
    connect(m_penButton, &ColorButton::colorChanged, this, &CurveStylePanel::symbolPenChange);
    connect(m_sizeBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CurveStylePanel::symbolSizeChange);
    connect(m_syncBox, &QCheckBox::stateChanged, this, &CurveStylePanel::symbolPenAndBrushColorSame);
}

void CurveStylePanel::fitParent()
{
    if (parentWidget())
        resize(parentWidget()->size());
}

// Setters called on the symbol itself notify neither curve nor plot, so the legend and the canvas
// have to be refreshed explicitly.
void CurveStylePanel::redraw(bool refreshLegend)
{
    if (!m_plot)
        return;
    if (refreshLegend)
        m_plot->updateLegend();
    m_plot->replot();
}

void CurveStylePanel::symbolSizeChanged(int) {}

void CurveStylePanel::symbolFillApplied() {}

// The slots fetch the symbol anew each time instead of keeping the pointer, because enableSymbol
// makes the curve delete its old symbol.
QwtSymbol* CurveStylePanel::liveSymbol() const
{
    // The curve owns its symbol and hands it out read-only; the panel
    // changes it in place, as the symbol's own setters allow.
    return m_curve ? const_cast<QwtSymbol*>(m_curve->symbol()) : nullptr;
}

void CurveStylePanel::enableSymbol()
{
    if (!m_hasRecord || !m_curve || !m_enableBox)
        return;
    if (m_enableBox->isChecked()) {
        QPen pen(QBrush(*m_fields.pen), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        // The curve takes ownership of the new symbol. It is built wholly from the record, so
        // switching off and on again restores the same look.
        m_curve->setSymbol(new QwtSymbol(QwtSymbol::Style(*m_fields.shape), QBrush(*m_fields.fill, Qt::SolidPattern),
                                         pen, QSize(*m_fields.size, *m_fields.size)));
        if (m_fields.shown)
            *m_fields.shown = true;
        m_symbolGroup->setEnabled(true);
    } else {
        // The curve deletes its symbol and draws none, but the record keeps shape, size and
        // colours for the next time.
        m_curve->setSymbol(nullptr);
        if (m_fields.shown)
            *m_fields.shown = false;
        m_symbolGroup->setEnabled(false);
    }
    redraw(false);
}

void CurveStylePanel::symbolSizeChange()
{
    if (!m_hasRecord)
        return;
    const int size = m_sizeBox->value();
    if (QwtSymbol* symbol = liveSymbol())
        symbol->setSize(size, size);
    // The hook runs while the record still holds the old size. The size is then stored even
    // without a symbol, unlike the shape and the colours.
    symbolSizeChanged(size);
    *m_fields.size = size;
    redraw(m_legend.onSize);
}

void CurveStylePanel::symbolStyleChange()
{
    if (!m_hasRecord)
        return;
    if (QwtSymbol* symbol = liveSymbol()) {
        // The index is used as the enum value: 0 gives Ellipse, 1 Rect, 2 Diamond.
        symbol->setStyle(QwtSymbol::Style(m_shapeBox->currentIndex()));
        *m_fields.shape = m_shapeBox->currentIndex();
    }
    redraw(m_legend.onStyle);
}

void CurveStylePanel::symbolBrushChange()
{
    if (!m_hasRecord)
        return;
    QwtSymbol* symbol = liveSymbol();
    // With the flag unset, a curve without a symbol still gets the hook, the icons and the redraw,
    // all based on the unchanged fill in the record.
    if (!symbol && m_colourNeedsSymbol)
        return;
    if (symbol) {
        symbol->setBrush(QBrush(m_fillButton->color(), Qt::SolidPattern));
        *m_fields.fill = m_fillButton->color();
        if (m_syncBox->isChecked()) {
            m_penButton->setColor(m_fillButton->color());
            symbol->setPen(m_penButton->color(), 2.0, Qt::SolidLine);
            *m_fields.pen = m_penButton->color();
        }
    }
    // The record is up to date by now, which matters because the icons, and overrides of the hook,
    // take the fill from there.
    symbolFillApplied();
    m_shapeBox->recolour(*m_fields.fill);
    redraw(true);
}

void CurveStylePanel::symbolPenChange()
{
    if (!m_hasRecord)
        return;
    QwtSymbol* symbol = liveSymbol();
    if (!symbol && m_colourNeedsSymbol)
        return;
    if (symbol) {
        symbol->setPen(m_penButton->color(), 2.0, Qt::SolidLine);
        *m_fields.pen = m_penButton->color();
        // Here the outline leads and the fill follows, the reverse of symbolBrushChange.
        if (m_syncBox->isChecked()) {
            m_fillButton->setColor(m_penButton->color());
            symbol->setBrush(QBrush(m_fillButton->color(), Qt::SolidPattern));
            *m_fields.fill = m_fillButton->color();
        }
    }
    redraw(true);
}

void CurveStylePanel::symbolPenAndBrushColorSame()
{
    if (!m_hasRecord)
        return;
    *m_fields.sync = m_syncBox->isChecked();
    // Going through the fill slot lets the fill win when synchronisation is switched on: a red
    // fill with a blue outline becomes red throughout. When it is switched off, the same call
    // leaves the outline colour alone.
    symbolBrushChange();
}

// Width and colour arrive as copies, so the caller has to connect the two returned controls and
// store their changes itself. The check box and symbol group must already be built.
void CurveStylePanel::layOutPenPanel(const QString& title, int minWidth, int width, const QColor& colour,
                                     QCheckBox* enable, QGroupBox* symbolGroup, QSpinBox** widthBox,
                                     ColorButton** colorButton)
{
    auto* penGroup = new QGroupBox(title, this);
    auto* box = new QSpinBox(penGroup);
    box->setRange(minWidth, 10);
    box->setSingleStep(1);
    box->setValue(width);
    auto* button = new ColorButton(penGroup);
    button->setColor(colour);
    auto* grid = new QGridLayout(penGroup);
    grid->addWidget(new QLabel(tr("Width"), penGroup), 0, 0);
    grid->addWidget(box, 0, 1);
    grid->addWidget(new QLabel(tr("Color"), penGroup), 1, 0);
    grid->addWidget(button, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(penGroup);
    layout->addWidget(enable);
    layout->addWidget(symbolGroup);
    layout->addStretch();
    fitParent();
    *widthBox = box;
    *colorButton = button;
}
