#pragma once

#include <QDialog>

class QLineEdit;

namespace Qwt3D {
class SurfacePlot;
}
namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
class Surface3DProperty;
} // namespace Interfaces
} // namespace KVB

// The panel of a 3-D surface view: its title, written at once into the view
// and the plot's style record.
class Surface3DPropertyWidget : public QDialog
{
    Q_OBJECT
public:
    Surface3DPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, Qwt3D::SurfacePlot* plot,
                            KVB::Interfaces::Surface3DProperty* record);

    QLineEdit* titleEdit() const { return m_title; }

public slots:
    void plotTittleChange(const QString& tittle);

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    Qwt3D::SurfacePlot* m_plot;
    KVB::Interfaces::Surface3DProperty* m_record;
    QLineEdit* m_title;
};
