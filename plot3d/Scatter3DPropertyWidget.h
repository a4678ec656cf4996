#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace Qwt3D {
class SurfacePlot;
}
namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
class Scatter3DProperty;
} // namespace Interfaces
} // namespace KVB

// The panel of a 3-D scatter view: its title and point size. Every edit
// goes at once into the view and into the plot's style record; there is no
// OK or Cancel.
class Scatter3DPropertyWidget : public QDialog
{
    Q_OBJECT
public:
    Scatter3DPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, Qwt3D::SurfacePlot* plot,
                            KVB::Interfaces::Scatter3DProperty* record);

    QSpinBox* pointSizeBox() const { return m_pointSize; }
    QLineEdit* titleEdit() const { return m_title; }

public slots:
    void plotTittleChange(const QString& tittle);
    void pointSzChanged(int sz);

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    Qwt3D::SurfacePlot* m_plot;
    KVB::Interfaces::Scatter3DProperty* m_record;
    QSpinBox* m_pointSize;
    QLineEdit* m_title;
};
