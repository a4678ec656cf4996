/*
 * Edits the symbol style of a scatter curve through its DotProperty record. The record comes
 * either from the node, looked up by the curve's GUID, or directly from the caller; both
 * constructors then run build. The inherited symbol section gets pointers into the record, so the
 * record has to outlive the panel's use of it. A change of fill also recolours the curve's text
 * labels.
 */
#include "plot2d/DotPropertyWidget.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_text.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotProperty.h"
#include "plot2d/Property.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

DotPropertyWidget::DotPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                                     Property* property, QWidget* parent)
    : CurveStylePanel(curve, plot, parent), m_property(property)
{
    if (node && curve)
        m_record = node->findProperty<DotProperty>(QwtExt::getGUID(curve));
    build();
}

// A record of another kind, or null, fails the cast and leaves the panel empty.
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
    fitParent();
    if (!m_record || !m_curve)
        return;
    m_hasRecord = true;

    // The last slot is null because this panel offers no switch for turning the symbols on or off,
    // unlike the line panel.
    QGroupBox* symbolGroup = buildSymbolGroup(QString(), 1,
                                              {&m_record->symbolStyle, &m_record->symbolSize,
                                               &m_record->symbolBrushColor, &m_record->symbolPenColor,
                                               &m_record->colorSync, nullptr},
                                              {false, true});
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
    if (!m_property)
        return;
    // Labels are keyed by curve; constFind looks one up without inserting an entry for a curve
    // that has none.
    const auto labels = m_property->m_labels.constFind(m_curve);
    if (labels == m_property->m_labels.constEnd())
        return;
    for (QwtPlotItem* item : *labels) {
        // The list holds general plot items; those that are not markers are skipped.
        auto* marker = dynamic_cast<QwtPlotMarker*>(item);
        if (!marker)
            continue;
        // label() returns a copy, so the recoloured text must be set back on the marker.
        QwtText text = marker->label();
        text.setColor(m_record->symbolBrushColor);
        marker->setLabel(text);
    }
}
