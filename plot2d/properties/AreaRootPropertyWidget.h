#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

class Property;
class QComboBox;
class QSlider;
class QSpinBox;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class AreaRootProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The panel of the "Area" group of the property editor: names all area
// curves from one label source and gives all fills one transparency, in the
// live curves, in each area's AreaProperty and in the node's
// AreaRootProperty. Without that record the panel is disabled.
class AreaRootPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    AreaRootPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, const QList<QwtPlotCurve*>& curves,
                           const QVector<QString>& titles, QWidget* parent);

    // The editor the panel belongs to: its tree rows follow the names.
    void setPropertyDialog(Property* dialog) { m_dialog = dialog; }

    QComboBox* nameBox() const { return m_name; }
    QSlider* alphaSlider() const { return m_alphaSlider; }
    QSpinBox* alphaBox() const { return m_alphaBox; }

private slots:
    void brushAlphaSlider();
    void brushAlphaSpinbox();
    void areaTitleComboBox();

private:
    void setAlpha(int value);

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    QList<QwtPlotCurve*> m_curves;
    QVector<QString> m_titles;
    KVB::Interfaces::AreaRootProperty* m_record = nullptr;
    Property* m_dialog = nullptr;

    QComboBox* m_name;
    QSlider* m_alphaSlider;
    QSpinBox* m_alphaBox;
};
