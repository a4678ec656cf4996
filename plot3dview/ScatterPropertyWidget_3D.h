#pragma once

#include <QColor>

#include "plot3dview/PropertyPanel3D.h"

class ColorButton;
class QComboBox;
class QDoubleSpinBox;

namespace KVB {
namespace Interfaces {
class ScatterProperty_3D;
}
} // namespace KVB

// One data series of a 3-D scatter plot: point size, shape and colour. It
// edits the series the dialog chose (the node's current series index and
// key when the panel is built).
class ScatterPropertyWidget_3D : public PropertyPanel3D
{
    Q_OBJECT
public:
    ScatterPropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                             QWidget* parent);

    int seriesIndex() const { return m_seriesIndex; }

signals:
    void scatterShapeHasChangedSignal(int seriesIndex, int shape);
    void scatterColorHasChangedSignal(int seriesIndex, QColor colour);

public slots:
    void pointSzChanged(double sz);
    void plotShapeChanged(int index);
    void itemColorChanged();

private:
    KVB::Interfaces::ScatterProperty_3D* m_record = nullptr;
    int m_seriesIndex = -1;
    QString m_seriesKey;
    QDoubleSpinBox* m_size;
    QComboBox* m_shape;
    ColorButton* m_colour;
};
