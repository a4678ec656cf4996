#pragma once

#include "plot3dview/PropertyPanel3D.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace KVB {
namespace Interfaces {
class AxisStyle3D;
}
} // namespace KVB

// What the X, Y and Z axis panels share: the axis title, its visibility and
// the label font, which the graph has only one of for all axes (the record
// of the axis whose font was chosen keeps it).
class AxisPropertyWidget_3D : public PropertyPanel3D
{
    Q_OBJECT
public:
    enum Axis { X, Y, Z };
    struct Texts {
        QString label;
        QString visible;
        QString font;
    };

public slots:
    void visibleChange();
    void titleChange();
    void getAxisFont();

protected:
    AxisPropertyWidget_3D(Axis axis, const Texts& texts, KVB::Interfaces::NodeMatrixSubSetPlot_3D* node,
                          QObject* graphHolder, QWidget* parent);

    Axis m_axis;
    KVB::Interfaces::AxisStyle3D* m_record = nullptr;
    QLineEdit* m_title;
    QPushButton* m_fontButton;
    QCheckBox* m_visible;
};
