#pragma once

#include <QWidget>

class ColorButton;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QwtPlot;
class QwtPlotGrid;

namespace KVB {
namespace Interfaces {
class CanvasProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The "Canvas" panel of the property editor: the colour around the canvas,
// the canvas background, the major and minor grid and antialiasing. Every
// change goes at once to the plot and grid and into the node's canvas record.
// Without a canvas record the panel is disabled.
class CanvasPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    CanvasPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot, QwtPlotGrid* grid,
                         QWidget* parent);

signals:
    // The check state of "Antialiase" (0 off, 2 on), for the editor, which
    // switches the render hint of the series.
    void renderAntialiasedSignals(int isAntialiase);

private slots:
    void backgrounColorChange();
    void borderColorChange();
    void lineChange();
    void minLineChange();
    void enableXYChange();
    void minEnableXYChange();
    void antialiasedChange(int state);

private:
    void replot();

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    KVB::Interfaces::CanvasProperty* m_record;
    QwtPlot* m_plot;
    QwtPlotGrid* m_grid;
    ColorButton* m_borderColor;
    ColorButton* m_backgroundColor;
    ColorButton* m_majorColor;
    ColorButton* m_minorColor;
    QComboBox* m_majorStyle;
    QComboBox* m_minorStyle;
    QSpinBox* m_majorWidth;
    QSpinBox* m_minorWidth;
    QCheckBox* m_majorX;
    QCheckBox* m_majorY;
    QCheckBox* m_minorX;
    QCheckBox* m_minorY;
    QCheckBox* m_antialiased;
};
