#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

class Property;
class QCheckBox;
class QComboBox;
class QSlider;
class QSpinBox;
class QwtPlot;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class LineRootProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The panel of the "Line" group of the property editor: spreads all line
// curves apart along x and y by a percentage of the first curve's extent,
// mirrors the second of two curves, names all curves from one label source
// and gives them one pen width. Every change goes to the live curves and
// into the node's LineRootProperty (and the curves' LineProperty for the
// width). Without that record the panel is disabled.
class LineRootPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    LineRootPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot,
                           const QList<QwtPlotCurve*>& curves, const QVector<QString>& titles, QWidget* parent);

    // The editor the panel belongs to: its tree rows follow the names, its
    // marks follow the moved curves, and it gives the label sources.
    void setPropertyDialog(Property* dialog) { m_dialog = dialog; }

    QSlider* xSlider() const { return m_xSlider; }
    QSpinBox* xBox() const { return m_xBox; }
    QSlider* ySlider() const { return m_ySlider; }
    QSpinBox* yBox() const { return m_yBox; }
    QCheckBox* oppositeBox() const { return m_opposite; }
    QComboBox* nameBox() const { return m_name; }
    QSpinBox* widthBox() const { return m_width; }

private slots:
    void setXPlus(int value);
    void setYPlus(int value);
    void setXPlus2(int value);
    void setYPlus2(int value);
    void yOppositeTriggled();
    void lineTitleComboBox();
    void lineWidthChanged(int value);

private:
    void moveX(int value);
    void moveY(int value);
    // After a move: autoscale, the marks follow, the zoom goes back to its
    // base when asked (a value back at 0), replot.
    void finish(bool resetZoom);
    void replot();

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    QwtPlot* m_plot;
    QList<QwtPlotCurve*> m_curves;
    QVector<QString> m_titles;
    KVB::Interfaces::LineRootProperty* m_record = nullptr;
    Property* m_dialog = nullptr;
    int m_lastY = 0;

    QSlider* m_xSlider;
    QSpinBox* m_xBox;
    QSlider* m_ySlider;
    QSpinBox* m_yBox;
    QCheckBox* m_opposite;
    QComboBox* m_name;
    QSpinBox* m_width;
};
