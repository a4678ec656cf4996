/*
 * Ties the shared symbol controls to the record of a scatter series. Both constructors settle the
 * record and then call build, which hands the record's symbol fields to the base class, lays out
 * the group and connects it. Later edits run in the base class slots, which call back here to
 * announce a new size and to recolour the curve's point labels.
 */
#include "plot2d/properties/DotPropertyWidget.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_text.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/properties/Property.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

DotPropertyWidget::DotPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                                     Property* property, QWidget* parent)
    : CurveStylePanel(curve, plot, parent), m_property(property)
{
    if (node && curve) {
        const QString guid = QwtExt::getGUID(curve);
        m_record = node->findProperty<DotProperty>(guid);
        if (!m_record)
            m_record = node->findProperty<InternalScatterColProperty>(guid);
    }
    build();
}

// With no plot passed, the base class takes the curve's own. A record of another kind casts to
// null, and build then leaves the panel empty.
DotPropertyWidget::DotPropertyWidget(QwtPlotItem* curve, const PropertyBase* record, Property* property,
                                     QWidget* parent)
    : CurveStylePanel(curve, nullptr, parent),
      // The record is the item's; the panel edits it like the node's own.
      m_record(const_cast<DotProperty*>(dynamic_cast<const DotProperty*>(record))), m_property(property)
{
    build();
}

void DotPropertyWidget::build()
{
    // Sized before the early returns so that an empty panel fills its parent too.
    fitParent();
    if (!m_record || !m_curve)
        return;
    SymbolFields fields;
    // Both kinds of record keep the series' symbol in the same five fields.
    auto take = [&](auto* r) {
        fields = {&r->symbolStyle, &r->symbolSize, &r->symbolBrushColor, &r->symbolPenColor, &r->colorSync, nullptr};
        m_fill = &r->symbolBrushColor;
    };
    if (auto* dot = dynamic_cast<DotProperty*>(m_record))
        take(dot);
    else if (auto* col = dynamic_cast<InternalScatterColProperty*>(m_record))
        take(col);
    else
        return;
    m_hasRecord = true;

    // A shape change refreshes the legend, a size change does not.
    QGroupBox* symbolGroup = buildSymbolGroup(QString(), 1, fields, {false, true});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(symbolGroup);
    layout->addStretch();
    fitParent();
    connectSymbolSection();
}

void DotPropertyWidget::symbolSizeChanged(int size)
{
    emit symbolSizeChangeSignal(size);
}

void DotPropertyWidget::symbolFillApplied()
{
    // The QPointer turns null once the dialog is destroyed, and the labels are then left alone.
    if (!m_property || !m_fill)
        return;
    const auto labels = m_property->m_labels.constFind(m_curve);
    if (labels == m_property->m_labels.constEnd())
        return;
    for (QwtPlotItem* item : *labels) {
        auto* marker = dynamic_cast<QwtPlotMarker*>(item);
        if (!marker)
            continue;
        // label() returns a copy, so the recoloured text has to be set back on the marker. The
        // calling slot redraws the plot afterwards.
        QwtText text = marker->label();
        text.setColor(*m_fill);
        marker->setLabel(text);
    }
}
