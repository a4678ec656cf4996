#pragma once

#include "plot2d/properties/CurveStylePanel.h"

class QCheckBox;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class AreaProperty;
class NodeMatrixSubSetPlot;
class PropertyBase;
} // namespace Interfaces
} // namespace KVB

// The style panel of one curve of an area plot: outline pen, fill colour
// (with the alpha the area group sets for all areas) and an optional symbol,
// kept in the curve's AreaProperty. With the area's colour synchronisation
// on, outline and fill take one colour: the fill with the record's alpha,
// the outline opaque.
class AreaPropertyWidget : public CurveStylePanel
{
    Q_OBJECT
public:
    // The record is the node's AreaProperty under the curve's GUID.
    AreaPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlotItem* curve, QwtPlot* plot,
                       QWidget* parent);
    // The record given (an overlay item's area style); the plot is the curve's.
    AreaPropertyWidget(const KVB::Interfaces::PropertyBase* record, QwtPlotItem* curve, QWidget* parent);

    KVB::Interfaces::AreaProperty* record() const { return m_record; }
    QSpinBox* widthBox() const { return m_widthBox; }
    ColorButton* lineColorButton() const { return m_colorButton; }
    ColorButton* areaFillButton() const { return m_brushButton; }
    QCheckBox* areaSyncBox() const { return m_areaSyncBox; }

public slots:
    void lineChange();
    void brushColorChange();
    void lineAndBrushColorSame();

private:
    void build();
    void applyFill(const QColor& colour);

    KVB::Interfaces::AreaProperty* m_record = nullptr;
    QSpinBox* m_widthBox = nullptr;
    ColorButton* m_colorButton = nullptr;
    ColorButton* m_brushButton = nullptr;
    QCheckBox* m_areaSyncBox = nullptr;
};
