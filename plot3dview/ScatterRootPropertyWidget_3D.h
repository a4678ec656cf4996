#pragma once

#include "plot3dview/PropertyPanel3D.h"

class ColorButton;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace KVB {
namespace Interfaces {
class ScatterRootProperty_3D;
}
} // namespace KVB

// The look of the whole 3-D scatter graph: grid lines, background, smooth
// meshes, label backgrounds and shadows.
class ScatterRootPropertyWidget_3D : public PropertyPanel3D
{
    Q_OBJECT
public:
    ScatterRootPropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                 QWidget* parent);

public slots:
    void smoothStateChanged();
    void colorOfGridLineChanged();
    void visbleOfGridLineChanged();
    // Toggles the label backgrounds.
    void labelStyleChanged();
    void showBackgroundStateChanged();
    void colorOfBackgroundChanged();
    void shadowQualityChanged(int index);

private:
    KVB::Interfaces::ScatterRootProperty_3D* m_record = nullptr;
    QCheckBox* m_gridVisible;
    ColorButton* m_gridColour;
    QCheckBox* m_background;
    ColorButton* m_backgroundColour;
    QCheckBox* m_smooth;
    QComboBox* m_shadow;
    QPushButton* m_labelStyle;
};
