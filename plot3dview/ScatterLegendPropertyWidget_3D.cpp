/*
 * Edits the legend record of the node and announces each change by signal. The graph itself is not
 * touched, which is why the base class gets a null holder. The controls are filled before their
 * signals are connected, so opening the panel writes nothing back.
 */
#include "plot3dview/ScatterLegendPropertyWidget_3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"

using namespace KVB::Interfaces;

ScatterLegendPropertyWidget_3D::ScatterLegendPropertyWidget_3D(NodeMatrixSubSetPlot_3D* node, QWidget* parent)
    : PropertyPanel3D(node, nullptr, parent)
{
    if (node)
        m_record = node->getScatterLegendProperty3D();
    m_position = new QComboBox(this);
    const QStringList corners{tr("Top Left"), tr("Top Right"), tr("Bottom Left"), tr("Bottom Right")};
    for (int i = 0; i < corners.size(); ++i)
        m_position->addItem(corners.at(i), i);
    m_visible = new QCheckBox(tr("Legend Visible"), this);
    grid()->addWidget(new QLabel(tr("Legend Position"), this), 0, 0);
    grid()->addWidget(m_position, 0, 1);
    grid()->addWidget(m_visible, 1, 0);
    if (m_record) {
        // The stored position is clamped to the four entries: a record holding 7 selects index 3
        // and keeps its 7 until another corner is picked.
        m_position->setCurrentIndex(qBound(0, m_record->position, 3));
        m_visible->setChecked(m_record->visible);
    }
    setEnabled(m_record);
    connect(m_position, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScatterLegendPropertyWidget_3D::positionChanged);
    connect(m_visible, &QCheckBox::stateChanged, this, &ScatterLegendPropertyWidget_3D::visibleChanged);
}

void ScatterLegendPropertyWidget_3D::positionChanged(int index)
{
    if (!m_record || index < 0)
        return;
    m_record->position = m_position->itemData(index).toInt();
    emit scatterLegendPosChangedSignal(ScatterLegendProperty_3D::ScatterLegendPosition(m_record->position));
}

void ScatterLegendPropertyWidget_3D::visibleChanged()
{
    if (!m_record)
        return;
    m_record->visible = m_visible->isChecked();
    emit scatterLegendVisbleChangedSignal(m_record->visible);
    emit modifyScatterLegendActionCheckStateSignal(m_record->visible);
}

void ScatterLegendPropertyWidget_3D::modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSlot(bool visible)
{
    // The check box signals only a real change of state, so a toggle from the menu runs
    // visibleChanged once and its echo to the menu action ends there.
    m_visible->setChecked(visible);
}
