#pragma once

#include "plot2d/properties/CurveStylePanel.h"

class QSpinBox;

namespace KVB {
namespace Interfaces {
class StickProperty;
class NodeMatrixSubSetPlot;
class PropertyBase;
} // namespace Interfaces
} // namespace KVB

// The style panel of one curve of a stick plot: its pen and an optional
// symbol on every point, kept in the curve's StickProperty.
class StickPropertyWidget : public CurveStylePanel
{
    Q_OBJECT
public:
    // The record is the node's StickProperty under the curve's GUID.
    StickPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                        QWidget* parent);
    // The record given (an overlay item's stick style); the plot is the curve's.
    StickPropertyWidget(const KVB::Interfaces::PropertyBase* record, QwtPlotItem* curve, QWidget* parent);

    KVB::Interfaces::StickProperty* record() const { return m_record; }
    QSpinBox* widthBox() const { return m_widthBox; }
    ColorButton* lineColorButton() const { return m_colorButton; }

public slots:
    void lineChange();

private:
    void build();

    KVB::Interfaces::StickProperty* m_record = nullptr;
    QSpinBox* m_widthBox = nullptr;
    ColorButton* m_colorButton = nullptr;
};
