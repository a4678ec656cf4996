/*
 * Edits the stored record of one scatter series and carries the choices over to its curve. The
 * constructor finds the record by the GUID of the wrapped curve, fills the controls from it and
 * connects them last. The slots of the symbol group write the record first, and applySymbol()
 * builds the symbol from the record. When the series has classes, a second group can hand the
 * point shapes to the SymbolCurve, which locks the common symbol group. The Syn slots take over a
 * choice made elsewhere and run the normal slots only while the curve is attached to a plot.
 */
#include "plot2d/properties/InternalScatterColPropertyWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/SymbolCurve.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

namespace {

// The combo index is stored as symbolStyle and cast to QwtSymbol::Style, so the order must be that
// of the enum from Ellipse = 0 on; "Diamond" at index 2 is QwtSymbol::Diamond.
const char* const kShapeNames[15] = {
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Ellipse"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Rect"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Diamond"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Triangle"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "DTriangle"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "UTriangle"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "LTriangle"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "RTriangle"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Cross"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "XCross"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "HLine"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "VLine"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Star1"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Star2"),
    QT_TRANSLATE_NOOP("InternalScatterColPropertyWidget", "Hexagon"),
};

} // namespace

InternalScatterColPropertyWidget::InternalScatterColPropertyWidget(NodeMatrixSubSetPlot* node,
                                                                   SymbolCurve* symbolCurve, QwtPlot* plot,
                                                                   Property* dialog, QWidget* parent)
    : QWidget(parent), m_node(node), m_symbolCurve(symbolCurve), m_plot(plot), m_dialog(dialog)
{
    m_curve = m_symbolCurve ? m_symbolCurve->curve() : nullptr;
    if (m_node && m_curve)
        m_record = m_node->findProperty<InternalScatterColProperty>(QwtExt::getGUID(m_curve));
    if (parent)
        resize(parent->size());
    // Without a record the panel stays empty and its control pointers stay null, so users of the
    // accessors must expect null. The slots return early in that case.
    if (!m_record)
        return;

    m_symbolGroup = new QGroupBox(this);
    auto* grid = new QGridLayout(m_symbolGroup);
    m_shapeBox = new QComboBox(m_symbolGroup);
    for (const char* name : kShapeNames)
        m_shapeBox->addItem(tr(name));
    m_sizeBox = new QSpinBox(m_symbolGroup);
    m_sizeBox->setRange(1, 20);
    m_brushButton = new ColorButton(m_symbolGroup);
    m_penButton = new ColorButton(m_symbolGroup);
    m_syncCheck = new QCheckBox(tr("Color Synchronization"), m_symbolGroup);
    grid->addWidget(new QLabel(tr("Shape"), m_symbolGroup), 0, 0);
    grid->addWidget(m_shapeBox, 0, 1);
    grid->addWidget(new QLabel(tr("Size"), m_symbolGroup), 1, 0);
    grid->addWidget(m_sizeBox, 1, 1);
    grid->addWidget(new QLabel(tr("Filling Color"), m_symbolGroup), 2, 0);
    grid->addWidget(m_brushButton, 2, 1);
    grid->addWidget(new QLabel(tr("Pen Color"), m_symbolGroup), 3, 0);
    grid->addWidget(m_penButton, 3, 1);
    grid->addWidget(m_syncCheck, 4, 0, 1, 2);
    // A stored style outside the list leaves the box on its first entry, while the record keeps
    // its value until another shape is chosen.
    if (m_record->symbolStyle >= 0 && m_record->symbolStyle < m_shapeBox->count())
        m_shapeBox->setCurrentIndex(m_record->symbolStyle);
    // The spin box clamps to 1 to 20: a stored 30 shows as 20, and the record still holds 30
    // because nothing is connected yet.
    m_sizeBox->setValue(m_record->symbolSize);
    m_brushButton->setColor(m_record->symbolBrushColor);
    m_penButton->setColor(m_record->symbolPenColor);
    m_syncCheck->setChecked(m_record->colorSync);
    // While the colours are synchronized the pen colour follows the filling colour, so it cannot
    // be chosen separately.
    m_penButton->setEnabled(!m_record->colorSync);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_symbolGroup);

    // m_symbolCurve needs no null test here, because a record is only found when there is a curve.
    if (!m_symbolCurve->classes().is_empty()) {
        auto* classGroup = new QGroupBox(this);
        auto* g = new QGridLayout(classGroup);
        m_columnBox = new QComboBox(classGroup);
        m_differentCheck = new QCheckBox(tr("Different Symbol to each Sample"), classGroup);
        g->addWidget(new QLabel(tr("Dependent Variable y"), classGroup), 0, 0);
        g->addWidget(m_columnBox, 0, 1);
        g->addWidget(m_differentCheck, 2, 0);
        m_differentCheck->setChecked(m_record->differentShape);
        // Only a result plot lists the Y columns. Otherwise the box stays empty at index -1, which
        // setClassColumn() refuses.
        if (m_node->isResultPlot()) {
            if (const NodeMatrix* m = m_symbolCurve->nameSource())
                for (const QString& title : m->getY_Title())
                    m_columnBox->addItem(title);
            // A stored column beyond the matrix leaves the box without entry.
            m_columnBox->setCurrentIndex(m_record->classColumn < m_columnBox->count() ? m_record->classColumn
                                                                                       : -1);
        }
        outer->addWidget(classGroup);
        // Just one of the two is open at a time: the common symbol, or the column that gives the
        // classes.
        m_symbolGroup->setEnabled(!m_record->differentShape);
        m_columnBox->setEnabled(m_record->differentShape);
    }
    outer->addStretch();

    // Connected after all the values are set, so that loading the record does not run the slots
    // and write back to it.
    connect(m_shapeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InternalScatterColPropertyWidget::symbolStyleChange);
    connect(m_sizeBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InternalScatterColPropertyWidget::symbolSizeChange);
    connect(m_brushButton, &ColorButton::colorChanged, this, &InternalScatterColPropertyWidget::symbolBrushChange);
    connect(m_penButton, &ColorButton::colorChanged, this, &InternalScatterColPropertyWidget::symbolPenChange);
    connect(m_syncCheck, &QCheckBox::stateChanged, this, &InternalScatterColPropertyWidget::symbolPenAndBrushColorSame);
    // The column box and the check box are created together, so one test covers both.
    if (m_columnBox) {
        connect(m_columnBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InternalScatterColPropertyWidget::symbolColCombobox);
        connect(m_differentCheck, &QCheckBox::stateChanged, this,
                &InternalScatterColPropertyWidget::showDifferenceShapeCheckBox);
    }
}

void InternalScatterColPropertyWidget::replot()
{
    if (m_plot)
        m_plot->replot();
}

void InternalScatterColPropertyWidget::applySymbol()
{
    if (!m_curve || !m_record)
        return;
    QPen pen(QBrush(m_record->symbolPenColor), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // QwtPlotCurve::setSymbol() takes ownership and deletes the previous symbol, so a new one is
    // made each time and no pointer to the old one may be kept.
    m_curve->setSymbol(new QwtSymbol(QwtSymbol::Style(m_record->symbolStyle),
                                     QBrush(m_record->symbolBrushColor, Qt::SolidPattern), pen,
                                     QSize(m_record->symbolSize, m_record->symbolSize)));
}

void InternalScatterColPropertyWidget::symbolSizeChange()
{
    if (!m_record)
        return;
    m_record->symbolSize = m_sizeBox->value();
    applySymbol();
    // Sent once the record and the curve have the new size, so a listener sees the finished state.
    emit symbolSizeChangeSignal(m_record->symbolSize);
    replot();
}

void InternalScatterColPropertyWidget::symbolStyleChange()
{
    if (!m_record)
        return;
    m_record->symbolStyle = m_shapeBox->currentIndex();
    applySymbol();
    if (m_plot)
        m_plot->updateLegend();
    replot();
}

// The filling colour reaches further than the symbol: it also sets the curve's line pen, the
// labels of the points and, when synchronized, the symbol's outline.
void InternalScatterColPropertyWidget::symbolBrushChange()
{
    if (!m_record)
        return;
    const QColor colour = m_brushButton->color();
    m_record->symbolBrushColor = colour;
    if (m_record->colorSync) {
        // The record is set before the button, so if setColor() reports a change,
        // symbolPenChange() just writes the same colour again.
        m_record->symbolPenColor = colour;
        m_penButton->setColor(colour);
    }
    applySymbol();
    if (m_curve)
        m_curve->setPen(colour, 1.0);
    // The labels of the series take the new colour.
    if (m_dialog && m_curve)
        for (QwtPlotItem* item : m_dialog->plotState()->m_labels.value(m_curve))
            if (item->rtti() == QwtPlotItem::Rtti_PlotMarker) {
                // The cast relies on the rtti test above it, as the label list holds plain plot
                // items.
                auto* marker = static_cast<QwtPlotMarker*>(item);
                // label() returns a copy, so the recoloured text has to be set on the marker
                // again.
                QwtText text = marker->label();
                text.setColor(colour);
                marker->setLabel(text);
            }
    if (m_plot)
        m_plot->updateLegend();
    replot();
}

// Changes the outline only; the line pen and the labels go with the filling colour.
void InternalScatterColPropertyWidget::symbolPenChange()
{
    if (!m_record)
        return;
    m_record->symbolPenColor = m_penButton->color();
    applySymbol();
    if (m_plot)
        m_plot->updateLegend();
    replot();
}

void InternalScatterColPropertyWidget::symbolPenAndBrushColorSame()
{
    if (!m_record)
        return;
    m_record->colorSync = m_syncCheck->isChecked();
    m_penButton->setEnabled(!m_record->colorSync);
    // Switching on overwrites the pen colour, and switching off does not bring it back: red
    // filling with a blue pen becomes red and red, and stays so until a new pen colour is picked.
    if (m_record->colorSync) {
        m_record->symbolPenColor = m_record->symbolBrushColor;
        m_penButton->setColor(m_record->symbolBrushColor);
        applySymbol();
    }
    replot();
}

bool InternalScatterColPropertyWidget::setClassColumn(int index)
{
    const NodeMatrix* m = m_symbolCurve ? m_symbolCurve->nameSource() : nullptr;
    const arma::mat* y = m ? m->getY() : nullptr;
    // The negative test comes before the cast to the unsigned index type. With three Y columns, 0
    // to 2 are accepted; -1, the index of a box without selection, is refused.
    if (!y || index < 0 || arma::uword(index) >= y->n_cols)
        return false;
    // The column is copied into a vector of its own before it is handed over.
    m_symbolCurve->setClassColumn(arma::vec(y->col(arma::uword(index))));
    return true;
}

// The branch is chosen by the check box itself; state is merely passed on with the signal.
// symbolColCombobox() can therefore call this to refresh the shapes.
void InternalScatterColPropertyWidget::showDifferenceShapeCheckBox(int state)
{
    if (!m_record || !m_differentCheck || !m_symbolCurve)
        return;
    if (m_differentCheck->isChecked()) {
        // Classes from the chosen column; without one, the classes stay.
        setClassColumn(m_columnBox->currentIndex());
        // Switched off and on again, so that turning on starts from the off state even if class
        // shapes are already shown, as after a change of column.
        m_symbolCurve->showDifferrenceShape(false);
        m_symbolCurve->showDifferrenceShape(true);
        m_columnBox->setEnabled(true);
        m_record->differentShape = true;
        m_symbolGroup->setEnabled(false);
    } else {
        m_symbolCurve->showDifferrenceShape(false);
        m_columnBox->setEnabled(false);
        m_record->differentShape = false;
        m_symbolGroup->setEnabled(true);
    }
    emit showDifferenceShape(state);
    if (m_plot)
        m_plot->updateLegend();
}

void InternalScatterColPropertyWidget::symbolColCombobox(int index)
{
    if (!m_record || !m_columnBox)
        return;
    setClassColumn(index);
    showDifferenceShapeCheckBox(1);
    // A cleared box (-1) is not stored, so the record keeps the last real column.
    if (index >= 0)
        m_record->classColumn = index;
    emit symbolColChanged(index);
}

void InternalScatterColPropertyWidget::symbolColComboboxSyn(int index)
{
    // The test for an equal index ends the echo between panels linked both ways: A goes to 2 and
    // signals, B goes to 2 and signals back, and A, already at 2, returns.
    if (!m_columnBox || index < 0 || index >= m_columnBox->count() || index == m_columnBox->currentIndex())
        return;
    // On a plot, the index change runs symbolColCombobox(), which updates the classes, the record
    // and any linked panel.
    if (m_curve && m_curve->plot()) {
        m_columnBox->setCurrentIndex(index);
    } else {
        const bool blocked = m_columnBox->blockSignals(true);
        m_columnBox->setCurrentIndex(index);
        // With the signals blocked symbolColCombobox() does not run, so the record is written
        // here.
        if (m_record)
            m_record->classColumn = index;
        // Puts back the earlier state instead of false, in case the signals were blocked before
        // the call.
        m_columnBox->blockSignals(blocked);
    }
}

void InternalScatterColPropertyWidget::showDifferenceShapeSyn(int state)
{
    if (!m_differentCheck)
        return;
    // Any state other than 0 counts as on, which covers Qt::Checked (2) as well as the 1 sent by
    // symbolColCombobox().
    const bool want = state != 0;
    // As in symbolColComboboxSyn(), an equal state ends the echo between linked panels.
    if (m_differentCheck->isChecked() == want)
        return;
    if (m_curve && m_curve->plot()) {
        m_differentCheck->setChecked(want);
    } else {
        const bool blocked = m_differentCheck->blockSignals(true);
        m_differentCheck->setChecked(want);
        m_differentCheck->blockSignals(blocked);
    }
}
