/*
 * Edits one data series. Each control writes the series' record first and then the live series,
 * and shape and colour changes are also announced with the series index. The record and the index
 * are looked up once, while the panel is built, so the node's current series must be set before
 * that. The controls are filled before their signals are connected, so opening the panel changes
 * nothing.
 */
#include "plot3dview/ScatterPropertyWidget_3D.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QtDataVisualization/QScatter3DSeries>

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/props/ScatterProperty_3D.h"
#include "plot2d/colours/ColorButton.h"
#include "plot3d/About3DGraph_Scatter.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

ScatterPropertyWidget_3D::ScatterPropertyWidget_3D(NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                                   QWidget* parent)
    : PropertyPanel3D(node, graphHolder, parent)
{
    if (node) {
        m_seriesIndex = node->getCurrentSeriesIndex();
        m_seriesKey = node->getCurrentSeriesKey();
        m_record = node->findProperty<ScatterProperty_3D>(m_seriesKey);
    }
    m_size = new QDoubleSpinBox(this);
    m_size->setRange(0.01, 1.0);
    m_size->setSingleStep(0.01);
    m_shape = new QComboBox(this);
    const QStringList shapes{tr("Sphere"),   tr("Mesh Cube"), tr("Pyramid"), tr("Cone"),
                             tr("Cylinder"), tr("Triangle"),  tr("Arrow")};
    // Shape codes start at 1 and are kept as item data, one more than the combo index: Sphere is
    // index 0 with code 1, Arrow is index 6 with code 7.
    for (int code = 1; code <= shapes.size(); ++code)
        m_shape->addItem(shapes.at(code - 1), code);
    m_colour = new ColorButton(this);
    grid()->addWidget(new QLabel(tr("Point Size"), this), 0, 0);
    grid()->addWidget(m_size, 0, 1);
    grid()->addWidget(new QLabel(tr("Shape"), this), 1, 0);
    grid()->addWidget(m_shape, 1, 1);
    grid()->addWidget(new QLabel(tr("Color"), this), 2, 0);
    grid()->addWidget(m_colour, 2, 1);
    if (m_record) {
        m_size->setValue(m_record->pointSize);
        // A stored code of 0 is raised to 1 and shows index 0; a code of 9 is cut to 7 and shows
        // index 6.
        m_shape->setCurrentIndex(qBound(1, m_record->shapeCode, 7) - 1);
        m_colour->setColor(m_record->color);
    }
    setEnabled(m_record && m_holder);
    connect(m_size, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ScatterPropertyWidget_3D::pointSzChanged);
    connect(m_shape, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScatterPropertyWidget_3D::plotShapeChanged);
    connect(m_colour, &ColorButton::colorChanged, this, &ScatterPropertyWidget_3D::itemColorChanged);
}

void ScatterPropertyWidget_3D::pointSzChanged(double sz)
{
    if (!m_record)
        return;
    m_record->pointSize = sz;
    // The record has the new size even when no series stands at the index, so a later
    // applyScatterProperties can still use it.
    if (QScatter3DSeries* s = seriesAt(m_seriesIndex))
        s->setItemSize(float(sz));
}

void ScatterPropertyWidget_3D::plotShapeChanged(int index)
{
    if (!m_record || index < 0)
        return;
    m_record->shapeCode = m_shape->itemData(index).toInt();
    if (QScatter3DSeries* s = seriesAt(m_seriesIndex))
        s->setMesh(About3DGraph_Scatter::shapeMesh(m_record->shapeCode));
    emit scatterShapeHasChangedSignal(m_seriesIndex, m_record->shapeCode);
}

void ScatterPropertyWidget_3D::itemColorChanged()
{
    if (!m_record)
        return;
    m_record->color = m_colour->color();
    if (QScatter3DSeries* s = seriesAt(m_seriesIndex))
        s->setBaseColor(m_record->color);
    emit scatterColorHasChangedSignal(m_seriesIndex, m_record->color);
}
