#pragma once

#include "plot3dview/PropertyPanel3D.h"

class ColorButton;
class QLineEdit;
class QPushButton;

namespace KVB {
namespace Interfaces {
class PlotTittleProperty_3D;
}
} // namespace KVB

// The title of a 3-D scatter plot: a label floating above the graph with
// its text, font, border and background colour.
class PlotTittlePropertyWidget_3D : public PropertyPanel3D
{
    Q_OBJECT
public:
    PlotTittlePropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                QWidget* parent);

public slots:
    // Replaces the graph's title label by a new one with the record's look.
    void plotTittleChange();
    void getPlotTittleFont();
    // Toggles the label's border.
    void labelStyleChanged();
    void colorOfBackgroundChanged();

private:
    KVB::Interfaces::PlotTittleProperty_3D* m_record = nullptr;
    QLineEdit* m_title;
    QPushButton* m_fontButton;
    ColorButton* m_background;
    QPushButton* m_styleButton;
};
