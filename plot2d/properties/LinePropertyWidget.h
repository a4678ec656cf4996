#pragma once

#include "plot2d/properties/CurveStylePanel.h"

class QSpinBox;

namespace KVB {
namespace Interfaces {
class LineProperty;
class NodeMatrixSubSetPlot;
class PropertyBase;
} // namespace Interfaces
} // namespace KVB

// The style panel of one curve of a line plot: its pen and an optional
// symbol on every point, kept in the curve's LineProperty.
class LinePropertyWidget : public CurveStylePanel
{
    Q_OBJECT
public:
    // The record is the node's LineProperty under the curve's GUID.
    LinePropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                       QWidget* parent);
    // The record given (an overlay item's line style); the plot is the curve's.
    LinePropertyWidget(const KVB::Interfaces::PropertyBase* record, QwtPlotItem* curve, QWidget* parent);

    KVB::Interfaces::LineProperty* record() const { return m_record; }
    QSpinBox* widthBox() const { return m_widthBox; }
    ColorButton* lineColorButton() const { return m_colorButton; }

signals:
    void symbolSizeChangeSignal(int size);

public slots:
    void lineChange();

protected:
    void symbolSizeChanged(int size) override;

private:
    void build();

    KVB::Interfaces::LineProperty* m_record = nullptr;
    QSpinBox* m_widthBox = nullptr;
    ColorButton* m_colorButton = nullptr;
};
