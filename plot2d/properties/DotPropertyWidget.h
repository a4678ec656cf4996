#pragma once

#include <QPointer>

#include "plot2d/properties/CurveStylePanel.h"

class Property;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
class PropertyBase;
} // namespace Interfaces
} // namespace KVB

// The style panel of one scatter series: its point symbol, kept in the
// series' DotProperty, or, for a scatter series of a result window, in the
// symbol fields of its InternalScatterColProperty. The panel shows the record
// and leaves the drawn symbol as it is until the user changes something. A
// fill change also recolours the point labels that the property dialog keeps
// for the curve.
class DotPropertyWidget : public CurveStylePanel
{
    Q_OBJECT
public:
    // The record is the node's DotProperty (or InternalScatterColProperty)
    // under the curve's GUID. The dialog is only asked for the curve's point
    // labels; it may be null.
    DotPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                      Property* property, QWidget* parent);
    // The record given (an overlay item's scatter style); the plot is the curve's.
    DotPropertyWidget(QwtPlotItem* curve, const KVB::Interfaces::PropertyBase* record, Property* property,
                      QWidget* parent);

    // The record edited, a DotProperty or an InternalScatterColProperty;
    // null when the curve has neither.
    KVB::Interfaces::PropertyBase* record() const { return m_record; }

signals:
    void symbolSizeChangeSignal(int size);

protected:
    void symbolSizeChanged(int size) override;
    void symbolFillApplied() override;

private:
    void build();

    KVB::Interfaces::PropertyBase* m_record = nullptr;
    QColor* m_fill = nullptr;     // the record's fill colour
    QPointer<Property> m_property;
};
