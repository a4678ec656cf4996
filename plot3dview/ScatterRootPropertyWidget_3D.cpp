/*
 * Edits the look of the whole graph through one record. Each slot stores its control's value in
 * the record and then hands it to the graph, its series or its active theme, so the choice is kept
 * even when there is no graph to show it. The label style button differs, because it flips what
 * the theme shows at that moment. The controls are filled before the connections are made, so
 * filling them runs no slot.
 */
#include "plot3dview/ScatterRootPropertyWidget_3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QScatter3DSeries>

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/props/ScatterRootProperty_3D.h"
#include "plot2d/colours/ColorButton.h"
#include "plot3d/About3DGraph_Scatter.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

ScatterRootPropertyWidget_3D::ScatterRootPropertyWidget_3D(NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                                           QWidget* parent)
    : PropertyPanel3D(node, graphHolder, parent)
{
    if (node)
        m_record = node->getScatterRootProperty3D();
    m_gridVisible = new QCheckBox(tr("Show Gridline"), this);
    m_gridColour = new ColorButton(this);
    m_background = new QCheckBox(tr("Show Background"), this);
    m_backgroundColour = new ColorButton(this);
    m_smooth = new QCheckBox(tr("Smoothing."), this);
    m_shadow = new QComboBox(this);
    const QStringList qualities{tr("None"),     tr("Low"),         tr("Medium"),   tr("High"),
                                tr("Soft Low"), tr("Soft Medium"), tr("Soft High")};
    // The item data, 0 for None up to 6 for Soft High, is later cast straight to Qt's
    // ShadowQuality, so the order of these texts must follow that enumeration.
    for (int i = 0; i < qualities.size(); ++i)
        m_shadow->addItem(qualities.at(i), i);
    m_labelStyle = new QPushButton(tr("Change Legend Style"), this);
    grid()->addWidget(m_gridVisible, 1, 0);
    grid()->addWidget(new QLabel(tr("Gridline Color"), this), 2, 0);
    grid()->addWidget(m_gridColour, 2, 1);
    grid()->addWidget(m_background, 3, 0);
    grid()->addWidget(new QLabel(tr("Background Color"), this), 4, 0);
    grid()->addWidget(m_backgroundColour, 4, 1);
    grid()->addWidget(m_smooth, 5, 0);
    grid()->addWidget(new QLabel(tr("Adjust Shadow Quality"), this), 6, 0);
    grid()->addWidget(m_shadow, 6, 1);
    grid()->addWidget(m_labelStyle, 7, 0, 1, 2);
    if (m_record) {
        m_smooth->setChecked(m_record->smooth);
        m_gridColour->setColor(m_record->gridLineColor);
        m_gridVisible->setChecked(m_record->gridLineVisible);
        // A stored value such as 9 is cut to 6; an index past the end would leave no entry
        // selected.
        m_shadow->setCurrentIndex(qBound(0, m_record->shadowQuality, 6));
        m_background->setChecked(m_record->backgroundVisible);
        m_backgroundColour->setColor(m_record->backgroundColor);
    }
    // Both the record and the graph holder are needed; with either one missing the panel appears
    // disabled.
    setEnabled(m_record && m_holder);
    connect(m_smooth, &QCheckBox::stateChanged, this, &ScatterRootPropertyWidget_3D::smoothStateChanged);
    connect(m_gridColour, &ColorButton::colorChanged, this, &ScatterRootPropertyWidget_3D::colorOfGridLineChanged);
    connect(m_gridVisible, &QCheckBox::stateChanged, this, &ScatterRootPropertyWidget_3D::visbleOfGridLineChanged);
    connect(m_labelStyle, &QPushButton::clicked, this, &ScatterRootPropertyWidget_3D::labelStyleChanged);
    connect(m_background, &QCheckBox::stateChanged, this, &ScatterRootPropertyWidget_3D::showBackgroundStateChanged);
    connect(m_backgroundColour, &ColorButton::colorChanged, this,
            &ScatterRootPropertyWidget_3D::colorOfBackgroundChanged);
    connect(m_shadow, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScatterRootPropertyWidget_3D::shadowQualityChanged);
}

void ScatterRootPropertyWidget_3D::smoothStateChanged()
{
    if (!m_record)
        return;
    m_record->smooth = m_smooth->isChecked();
    // Smoothing belongs to each series and not to the theme, so it is set on the whole list,
    // including series that come before the first data series.
    if (Scatter3D* g = graph())
        for (QScatter3DSeries* s : g->seriesList())
            s->setMeshSmooth(m_record->smooth);
}

void ScatterRootPropertyWidget_3D::colorOfGridLineChanged()
{
    if (!m_record)
        return;
    m_record->gridLineColor = m_gridColour->color();
    if (Q3DTheme* t = theme())
        t->setGridLineColor(m_record->gridLineColor);
}

void ScatterRootPropertyWidget_3D::visbleOfGridLineChanged()
{
    if (!m_record)
        return;
    m_record->gridLineVisible = m_gridVisible->isChecked();
    if (Q3DTheme* t = theme())
        t->setGridEnabled(m_record->gridLineVisible);
}

void ScatterRootPropertyWidget_3D::labelStyleChanged()
{
    Q3DTheme* t = theme();
    if (!m_record || !t)
        return;
    // The new state is the reverse of the theme's, not of the record's: if the labels have
    // backgrounds now, a click stores false and removes them. Without a theme there is nothing to
    // reverse, so the slot returned above and left the record alone.
    m_record->labelBackground = !t->isLabelBackgroundEnabled();
    t->setLabelBackgroundEnabled(m_record->labelBackground);
}

void ScatterRootPropertyWidget_3D::showBackgroundStateChanged()
{
    if (!m_record)
        return;
    // Visibility and colour are stored apart, so a hidden background keeps its colour for when it
    // is shown again.
    m_record->backgroundVisible = m_background->isChecked();
    if (Q3DTheme* t = theme())
        t->setBackgroundEnabled(m_record->backgroundVisible);
}

void ScatterRootPropertyWidget_3D::colorOfBackgroundChanged()
{
    if (!m_record)
        return;
    m_record->backgroundColor = m_backgroundColour->color();
    if (Q3DTheme* t = theme())
        t->setBackgroundColor(m_record->backgroundColor);
}

void ScatterRootPropertyWidget_3D::shadowQualityChanged(int index)
{
    // A combo box reports -1 when no entry is selected, and then there is no item data to store.
    if (!m_record || index < 0)
        return;
    m_record->shadowQuality = m_shadow->itemData(index).toInt();
    if (Scatter3D* g = graph())
        g->setShadowQuality(QAbstract3DGraph::ShadowQuality(m_record->shadowQuality));
}
